#include "game/tutorials/presentation/FingerPointer.h"

#include <algorithm>

#include "engine/scene/Anchor.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/ui/Layers.h"

namespace Tarnvale::Hollowmere {

void FingerPointer::RegisterInstance() {
    Reset();
}

void FingerPointer::OnEnabled() {
    Engine::Current().AddStep(Phase::EndOfFrame, UntilDisabled(), [this] { RescueFromDoomedTarget(); });
}

void FingerPointer::RescueFromDoomedTarget() {
    if (finger && finger->Parent() != &GetObject() && finger->IsDoomed()) Reset();
}

void FingerPointer::Reset() {
    if (!finger) return;
    finger->SetParent(GetObject());
    finger->SetActive(false);
    canvas->layer = UI::Layers::TutorialOverlay;
}

void FingerPointer::Place(Object& target, bool fromBottom) {
    Object& tip = *finger;
    tip.SetParent(GetObject());
    tip.SetActive(true);
    const Vec2 pointed = target.CanvasRect().Center();
    tip.position += pointed - tip.ToCanvas()(tip.pivot * tip.Size());
    tip.tilt = fromBottom ? 180 : 0;
    tip.turn = 0;
    if (HandRight() > CanvasSize.x) tip.turn = 180;  // a control at the right edge is pointed at from its left
    tip.SetParentKeepingPlace(target);
    canvas->layer = UI::Layers::TutorialOverlay;
}

float FingerPointer::HandRight() const {
    float right = finger->CanvasRect().Right();
    for (const auto& child : finger->Children()) right = std::max(right, child->CanvasRect().Right());
    return right;
}

}  // namespace Tarnvale::Hollowmere
