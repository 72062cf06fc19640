/*
 * Builds the two opposite motions of a bubble, each scaling and rotating it at the same time. The
 * tweens are returned unstarted, so the caller decides how long they may live.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

// How the mayors' bubbles swing open and shut.
namespace BubbleMotion {

inline constexpr float Tilt = -45;
inline constexpr float Duration = 0.5f;

// Sets no starting pose, so a closed bubble should be tilted first.
inline Tween Open(Object& bubble) {
    return Sequence()
        .Append(ScaleTo(bubble, 1, Duration).Eased(Ease::OutBack))
        .Join(RotateTo(bubble, 0, Duration).Eased(Ease::OutBack));
}

inline Tween Close(Object& bubble) {
    return Sequence()
        .Append(ScaleTo(bubble, 0, Duration).Eased(Ease::InBack))
        .Join(RotateTo(bubble, Tilt, Duration).Eased(Ease::InBack));
}

}  // namespace BubbleMotion

}  // namespace Tarnvale::Hollowmere::UI
