#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/reactive/Reactive.h"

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

// A moment that has passed, such as a last claim. One later than the trusted now was stored while a clock was ahead:
// it is taken as now, and now is stored in its place, so that a wait counted from it ends.
DateTime Past(Reactive<std::string>& saved);
DateTime Past(std::string& saved);

}  // namespace Tarnvale::Hollowmere::SavedTime
