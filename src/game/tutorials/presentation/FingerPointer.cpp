#include "game/tutorials/presentation/FingerPointer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Anchor.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"
#include "game/ui/Layers.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {

void FingerPointer::RegisterInstance() {
    Reset();
}

void FingerPointer::OnEnabled() {
    Engine::Current().AddStep(Phase::EndOfFrame, UntilDisabled(), [this] { WatchTarget(); });
}

// Before the end of a frame destroys the target, the finger is taken back. A target may show a moment after the finger
// is placed, as a card opens, and the finger shows with it; one that stays hidden is a dead end.
void FingerPointer::WatchTarget() {
    constexpr double LongestFrame = 0.25;
    if (!finger || finger->Parent() == &GetObject()) return void(hiddenFor = 0);
    if (finger->IsDoomed()) return Reset();
    Object& target = *finger->Parent();
    hiddenFor = target.IsLive() ? 0 : hiddenFor + std::min(Engine::Current().times.realDelta, LongestFrame);
    if (hiddenFor > HiddenPatience) Refuse(target, "it stays hidden");
}

void FingerPointer::Reset() {
    if (!finger) return;
    finger->SetParent(GetObject());
    finger->SetActive(false);
    canvas->layer = UI::Layers::TutorialOverlay;
}

namespace {

// Why a tap on the target would do nothing; empty when it would be taken. A hidden one is given a moment to show.
std::string WhyUntappable(const Object& target) {
    if (!target.IsLive()) return {};
    const Control* control = Control::AtOrAbove(&target);
    if (!control) return "it is no control";
    if (!control->IsInteractable()) return "it is locked or disabled";
    return {};
}

}  // namespace

// A finger on what cannot be tapped would leave the player in the dark with nothing to do: it is an error of the
// tutorial, and the screen is given back.
void FingerPointer::Refuse(const Object& target, const std::string& why) {
    Log::Error("The finger cannot point at {}: {}", target.Path(), why);
    Reset();
    UI::BlockerHUD::Instance().Hide();
}

void FingerPointer::Place(Object& target, bool fromBottom) {
    if (const std::string why = WhyUntappable(target); !why.empty()) return Refuse(target, why);
    hiddenFor = 0;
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
