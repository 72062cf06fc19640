/*
 * Defines what the pass saves and when. The state lists its fields and checks them, and the
 * tracker writes them out whenever one changes, so a new field belongs in InitValues, Fields and
 * the tracker's list.
 */
#pragma once

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"
#include "game/core/time/TimeCheatDetector.h"

namespace Tarnvale::Hollowmere {

// The weekly gems pass: whether it runs, its last moment, and the last daily claim.
struct WeeklyGemsState : DataState<WeeklyGemsState> {
    Reactive<std::string> lastClaimedTime;
    Reactive<std::string> endDate;
    Reactive<bool> owned;

    void InitValues() override {
        // Both dates get a real time even though no pass is owned, since IsSound rejects text that
        // cannot be read as a time.
        const std::string now = TimeCheatDetector::CurrentTime().ToString();
        lastClaimedTime.Set(now);
        endDate.Set(now);
        owned.Set(false);
    }

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("lastClaimedTime", lastClaimedTime);
        f("endDate", endDate);
        f("owned", owned);
    }

    bool IsSound() const override {
        return SavedTime::IsReadable(lastClaimedTime.Value()) && SavedTime::IsReadable(endDate.Value());
    }
};

class WeeklyGemsStateTracker : public BaseStateTracker<WeeklyGemsState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->lastClaimedTime, state->endDate, state->owned); }
};

}  // namespace Tarnvale::Hollowmere
