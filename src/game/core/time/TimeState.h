#pragma once

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"

namespace Tarnvale::Hollowmere {

// When the player first came and last left.
struct TimeState : DataState<TimeState> {
    Reactive<std::string> firstOpenTime;  // empty until the first start
    Reactive<std::string> lastActiveTime{SavedTime::Never};
    Reactive<int> sessionCount;

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("firstOpenTime", firstOpenTime);
        f("lastActiveTime", lastActiveTime);
        f("sessionCount", sessionCount);
    }

    bool IsSound() const override {
        const std::string& firstOpen = firstOpenTime.Value();
        return (firstOpen.empty() || SavedTime::IsReadable(firstOpen)) &&
               SavedTime::IsReadable(lastActiveTime.Value()) && sessionCount.Value() >= 0;
    }
};

class TimeStateTracker : public BaseStateTracker<TimeState> {
    void SubscribeDataStream() override {
        SaveToJsonOn(state->lastActiveTime, state->sessionCount, state->firstOpenTime);
    }
};

}  // namespace Tarnvale::Hollowmere
