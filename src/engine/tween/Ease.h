#pragma once

namespace Tarnvale {

// How a movement spends its time. `In` starts gently, `Out` ends gently; back and elastic overshoot.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

// How much of the way is done after `fraction` of the time: exactly 0 up to the start, exactly 1 from the end.
float Progress(Ease ease, float fraction);

}  // namespace Tarnvale
