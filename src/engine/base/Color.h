/*
 * Represents a color as four floats, with arithmetic that goes channel by channel. The operators
 * treat alpha like the rest and clamp nothing, so results can leave the range of 0 to 1.
 */
#pragma once

#include <cstdint>

namespace Tarnvale {

// Channels run from 0 to 1; alpha is not premultiplied. The default is white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1 for red, 128 / 255 or about 0.5 for green, and 0 for blue. Bits above
        // the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
// White without alpha, so a blend between it and White changes alpha alone.
inline constexpr Color Clear{1, 1, 1, 0};
}  // namespace Colors

}  // namespace Tarnvale
