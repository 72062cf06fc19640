#pragma once

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// How far one achievement has come. It is saved under the achievement's id.
struct AchievementState : DataState<AchievementState> {
    Reactive<int> currentValue;
    Reactive<bool> isCompleted;   // the target at hand is reached
    Reactive<int> completeCount;  // the claims made

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("currentValue", currentValue);
        f("isCompleted", isCompleted);
        f("completeCount", completeCount);
    }
};

class AchievementStateTracker : public BaseStateTracker<AchievementState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->currentValue, state->completeCount); }
};

}  // namespace Tarnvale::Hollowmere
