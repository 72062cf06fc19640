/*
 * Turns doubles into text and back; reading refuses whatever is not wholly one finite number.
 */
#include "game/core/save/SavedNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tarnvale::Hollowmere::SavedNumber {

std::string Write(double number) {
    char text[32];
    char* end = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::general, 17).ptr;
    std::replace(text, end, 'e', 'E');
    return {text, end};
}

std::optional<double> Read(std::string_view text) {
    std::string pointed(text);
    // "1,5" reads as 1.5, but "1,234.5" becomes "1.234.5", where parsing stops at the second point
    // and the text is refused.
    std::ranges::replace(pointed, ',', '.');

    double number = 0;
    const char* end = pointed.data() + pointed.size();
    const auto [stop, failure] = std::from_chars(pointed.data(), end, number);
    // `from_chars` takes "inf" and "nan" as numbers, hence the test for a finite one.
    if (failure != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace Tarnvale::Hollowmere::SavedNumber
