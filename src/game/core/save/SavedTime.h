#pragma once

#include <string_view>

#include "engine/base/DateTime.h"

namespace Tarnvale::Hollowmere::SavedTime {

// How a record stores a time that has not happened yet.
inline constexpr char Never[] = "1970-01-01T00:00:00.0000000";

inline bool IsReadable(std::string_view text) {
    return DateTime::Parse(text).has_value();
}

// A text that is no time reads as `Never`.
inline DateTime Read(std::string_view text) {
    return DateTime::Parse(text).value_or(DateTime::Epoch());
}

}  // namespace Tarnvale::Hollowmere::SavedTime
