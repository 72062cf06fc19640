/*
 * Lifts objects above the rest of the screen while a tutorial points at them. A highlight made by
 * `AddToSee` also stops its object from taking taps as long as it is enabled. One highlight at a
 * time holds the taps for an object, marked by `heldTaps`, and passes that duty on or gives the
 * taps back when it is disabled.
 */
#include "game/lessons/presentation/TutorialRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Object.h"
#include "game/ui/Layers.h"
#include "game/ui/map/WorldCamera.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr int DefaultOrder = 5;

// The highest orders stay below the dialogue, which draws above all highlights.
int LayerOfOrder(int order) {
    // An order below 0 gives the `Tutorial` layer itself, and one that is too high gives the layer
    // just under `Dialogue`.
    return UI::Layers::Tutorial + std::clamp(order, 0, UI::Layers::Dialogue - UI::Layers::Tutorial - 1);
}

}  // namespace

TutorialRenderer::TutorialRenderer(bool isOnlySeen) : Lift(LayerOfOrder(DefaultOrder)), isOnlySeen(isOnlySeen) {}

void TutorialRenderer::SetSortingOrder(int order) {
    SetLayer(LayerOfOrder(order));
}

void TutorialRenderer::RemoveRaycaster() {
    Destroy();
}

Ref<TutorialRenderer> TutorialRenderer::Add(Object& object, int order) {
    auto& highlight = object.Add<TutorialRenderer>();
    highlight.SetSortingOrder(order);
    return highlight;
}

Ref<TutorialRenderer> TutorialRenderer::AddToSee(Object& object, int order) {
    auto& highlight = object.Add<TutorialRenderer>(true);
    highlight.SetSortingOrder(order);
    return highlight;
}

void TutorialRenderer::OnEnabled() {
    Lift::OnEnabled();
    Object& object = GetObject();
    // An object that takes no taps already is left alone. Otherwise this highlight would later
    // switch on taps that it never switched off.
    if (!isOnlySeen || heldTaps || !object.takesTaps) return;
    object.takesTaps = false;
    heldTaps = true;
}

// Another highlight for the eyes on the same object keeps the taps held.
void TutorialRenderer::OnDisabled() {
    if (std::exchange(heldTaps, false)) {
        TutorialRenderer* heir = nullptr;
        for (const auto& component : GetObject().Components()) {
            auto* other = dynamic_cast<TutorialRenderer*>(component.get());
            // Only a running highlight that is not about to go can inherit; a doomed one might
            // never release the taps.
            if (other && other != this && other->isOnlySeen && other->IsRunning() && !other->IsDoomed()) heir = other;
        }
        if (heir) {
            // `takesTaps` stays false here, and the heir restores it when its own turn to be
            // disabled comes.
            heir->heldTaps = true;
        } else {
            GetObject().takesTaps = true;
        }
    }
    Lift::OnDisabled();
}

Ref<TutorialRenderer> TutorialRenderer::Take(Object& object) {
    // A highlight that is still there is reused with the order it has, so the object does not get
    // a second one.
    if (auto* left = object.Find<TutorialRenderer>()) return *left;
    return Add(object);
}

void TutorialRenderer::Remove(Ref<TutorialRenderer>& highlight) {
    // An empty reference is fine, and the caller's reference is cleared either way, so a repeated
    // call does nothing.
    if (highlight) highlight->RemoveRaycaster();
    highlight = nullptr;
}

WorldCanvasTutorialRenderer::WorldCanvasTutorialRenderer() : Lift(UI::Layers::Tutorial) {}

void WorldCanvasTutorialRenderer::OnCreated() {
    // Without a world camera, or when its tutorial camera names no layer, the layer from the
    // constructor stays.
    if (auto* cameras = UI::WorldCamera::Find()) SetLayer(cameras->worldTutorialCamera->layer.value_or(Layer()));
}

void WorldCanvasTutorialRenderer::RemoveRaycaster() {
    Destroy();
}

}  // namespace Tarnvale::Hollowmere
