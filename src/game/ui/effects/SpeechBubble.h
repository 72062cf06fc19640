#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

// Keeps a panel's speech bubble up while a tutorial waits on what it says.
class BubbleHold : public Component {};

// Lets the speech bubble of a panel's header appear for a few seconds, or for as long as it is held. It cuts short the
// last one of that id.
inline void PopUpBubble(Object& bubble, const std::string& tweenId, const Lifetime& owner) {
    Tweens::Complete(tweenId);
    bubble.scale = {};
    Tween shown = Tarnvale::Sequence();
    shown.Append(ScaleTo(bubble, 1, 0.75f).Eased(Ease::OutBack));
    if (!bubble.Find<BubbleHold>()) shown.Append(ScaleTo(bubble, 0, 0.75f).Eased(Ease::InBack).Delay(3));
    shown.Id(tweenId).Start(owner);
}

// Brings the bubble up to stay, also one that has shrunk away already, until it is let go.
inline void HoldBubble(Object& bubble, const std::string& tweenId, const Lifetime& owner) {
    if (!bubble.Find<BubbleHold>()) bubble.Add<BubbleHold>();
    Tweens::Kill(tweenId);
    ScaleTo(bubble, 1, 0.25f).Eased(Ease::OutBack).Id(tweenId).Start(owner);
}

// It goes a few seconds later, as a bubble that was never held.
inline void LetGoOfBubble(Object& bubble, const std::string& tweenId, const Lifetime& owner) {
    BubbleHold* hold = bubble.Find<BubbleHold>();
    if (!hold) return;
    hold->Destroy();
    Tweens::Kill(tweenId);
    bubble.scale = {1, 1};
    ScaleTo(bubble, 0, 0.75f).Eased(Ease::InBack).Delay(3).Id(tweenId).Start(owner);
}

}  // namespace Tarnvale::Hollowmere::UI
