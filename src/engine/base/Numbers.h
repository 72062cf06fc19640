#pragma once

#include <concepts>
#include <limits>
#include <numbers>

namespace Tarnvale {

// The one way from floating point to an integer: drops the fraction, stops at the type's limits, and NaN is 0.
template <std::integral Integer = int>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

// NaN is 0.
constexpr float Clamp01(double value) {
    return value > 0 ? (value < 1 ? static_cast<float>(value) : 1.0f) : 0.0f;
}

// For floats, vectors and colours. `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

}  // namespace Tarnvale
