#include "game/tutorials/presentation/FingerPointer.h"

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
    tip.SetParentKeepingPlace(target);
    canvas->layer = UI::Layers::TutorialOverlay;
}

}  // namespace Tarnvale::Hollowmere
