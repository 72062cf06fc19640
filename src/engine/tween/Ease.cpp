#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

float Sine(float t) {
    return 1 - std::cos(Radians(90 * t));
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos(Radians(360 * (1 - t) / Period));
}

// Three hops, each twice as long and four times as high as the one before, and half of a fourth.
float Bounce(float t) {
    float reach = 0.125f;
    float along = t * 2.75f;
    while (reach < 1 && along > 2 * reach) {
        along -= 2 * reach;
        reach *= 2;
    }
    return along * (2 * reach - along);
}

// The `In` form of each family, in the order of the enumeration.
constexpr std::array Families{Sine, Quad, Cubic, Expo, Circ, Back, Elastic, Bounce};
enum Form { In, Out, InOut, FormCount };

}  // namespace

float Progress(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = Families[static_cast<std::size_t>(index / FormCount)];
    switch (index % FormCount) {
        case In: return curve(t);
        case Out: return 1 - curve(1 - t);
        default: return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

}  // namespace Tarnvale
