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

// Every write of the record stores the moment of the write as the last active time, unless the record holds a later
// one. A game that ends without a quit has been away since then, and not since the last time it lost focus.
class TimeStateTracker : public BaseStateTracker<TimeState> {
public:
    void SaveAll() override { SaveStamped(); }

private:
    void SubscribeDataStream() override;
    void SaveStamped() const;
};

}  // namespace Tarnvale::Hollowmere
