#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

// Lets the speech bubble of a panel's header appear for a few seconds. It cuts short the last one of that id.
inline void PopUpBubble(Object& bubble, const std::string& tweenId, const Lifetime& owner) {
    Tweens::Complete(tweenId);
    bubble.scale = {};
    Sequence()
        .Append(ScaleTo(bubble, 1, 0.75f).Eased(Ease::OutBack))
        .Append(ScaleTo(bubble, 0, 0.75f).Eased(Ease::InBack).Delay(3))
        .Id(tweenId)
        .Start(owner);
}

}  // namespace Tarnvale::Hollowmere::UI
