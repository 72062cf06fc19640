#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarnvale::Hollowmere::SavedNumber {

// Seventeen significant digits, which read back as the same double. The decimal mark is always a point.
std::string Write(double number);

// Takes a point or a comma as the decimal mark. Nothing for a text that is not a finite number.
std::optional<double> Read(std::string_view text);

}  // namespace Tarnvale::Hollowmere::SavedNumber
