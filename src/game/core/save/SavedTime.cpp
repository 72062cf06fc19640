/*
 * Reads saved moments that should lie in the past, and replaces one that lies ahead by the current
 * time, both in the answer and in the saved value. The two overloads differ only in how they store
 * it.
 */
#include "game/core/save/SavedTime.h"

#include "game/core/time/TimeCheatDetector.h"

namespace Tarnvale::Hollowmere::SavedTime {
namespace {

// Now, when the text lies after it.
std::optional<DateTime> Correction(std::string_view text) {
    const DateTime now = TimeCheatDetector::CurrentTime();
    // A text that is no time reads as the epoch, so under any later clock it is not corrected.
    if (Read(text) <= now) return std::nullopt;
    Log::Warning("A saved moment, {}, lies after now and is taken as now", text);
    return now;
}

}  // namespace

DateTime Past(Reactive<std::string>& saved) {
    const std::optional<DateTime> now = Correction(saved.Value());
    if (!now) return Read(saved.Value());
    saved.Set(now->ToString());
    return *now;
}

DateTime Past(std::string& saved) {
    const std::optional<DateTime> now = Correction(saved);
    if (!now) return Read(saved);
    saved = now->ToString();
    return *now;
}

}  // namespace Tarnvale::Hollowmere::SavedTime
