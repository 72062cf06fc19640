#pragma once

#include <algorithm>

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"

namespace Tarnvale::Hollowmere {

// What a calendar of daily gifts remembers: how many days are claimed, and when the last was.
template <class T>
struct CalendarState : DataState<T> {
    Reactive<std::string> lastClaimedTime{SavedTime::Never};
    Reactive<int> totalClaimed;

    void Fields(FieldList& f) override {
        DataState<T>::Fields(f);
        f("lastClaimedTime", lastClaimedTime);
        f("totalClaimed", totalClaimed);
    }

    bool IsSound() const override {
        return SavedTime::IsReadable(lastClaimedTime.Value()) && totalClaimed.Value() >= 0;
    }

    // A count that a damaged save or a shorter list puts out of range is read as the nearest count in it.
    int ClaimedOf(std::size_t days) const { return std::clamp(totalClaimed.Value(), 0, static_cast<int>(days)); }
};

template <class T>
class CalendarStateTracker : public BaseStateTracker<T> {
    void SubscribeDataStream() override { this->SaveToJsonOn(this->state->totalClaimed, this->state->lastClaimedTime); }
};

// The rule that both calendars share: one gift a calendar day, in order, until the list is used up.
namespace DailyCalendar {

// Whole days from the midnight that began the day of `last` to `now`.
inline int DaysPassedSince(DateTime last, DateTime now) {
    return (now - last.Date()).Days();
}

inline bool IsClaimable(DateTime last, DateTime now, int claimed, std::size_t days) {
    return DaysPassedSince(last, now) >= 1 && claimed < static_cast<int>(days);
}

}  // namespace DailyCalendar
}  // namespace Tarnvale::Hollowmere
