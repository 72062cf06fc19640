#pragma once

#include "engine/base/DateTime.h"
#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// The profit bonus that watching videos has earned.
struct VideoBonusState : DataState<VideoBonusState> {
    Reactive<DateTime> bonusStartTime{DateTime::Max()};
    Reactive<float> duration{-1};  // seconds left; -1 until there has been a bonus
    Reactive<float> lastBonusDuration;
    Reactive<int> totalWatch;      // the current tier
    Reactive<int> lastTotalWatch;  // the tier that offline earnings are paid at

    void Fields(FieldList& f) override;
    bool IsSound() const override;
};

class VideoBonusStateTracker : public BaseStateTracker<VideoBonusState> {
    void SubscribeDataStream() override;
};

}  // namespace Tarnvale::Hollowmere
