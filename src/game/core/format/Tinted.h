/*
 * Wraps text in a rich-text colour tag, with the colour written as six hexadecimal digits; alpha
 * is not written.
 */
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace Tarnvale::Hollowmere {

// The text inside a colour tag.
inline std::string Tinted(std::string_view text, Color color) {
    // Scales 0 to 1 up to 0 to 255, rounded: 0.5 gives 127.5, so 128, printed as 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace Tarnvale::Hollowmere
