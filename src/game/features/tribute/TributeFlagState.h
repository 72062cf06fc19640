#pragma once

#include <algorithm>

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"
#include "game/core/time/TimeCheatDetector.h"

namespace Tarnvale::Hollowmere {

// The tribute flag: whether it is owned, the tributes that wait, and when the last one came or was claimed.
struct TributeFlagState : DataState<TributeFlagState> {
    Reactive<int> availableTributes;
    Reactive<std::string> lastClaimedTime;
    Reactive<bool> owned;

    void InitValues() override {
        availableTributes.Set(0);
        lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString());
        owned.Set(false);
    }

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("availableTributes", availableTributes);
        f("lastClaimedTime", lastClaimedTime);
        f("owned", owned);
    }

    // Tributes wait only on a flag that is owned.
    bool IsSound() const override {
        return SavedTime::IsReadable(lastClaimedTime.Value()) && availableTributes.Value() >= 0 &&
               (owned.Value() || availableTributes.Value() == 0);
    }
};

class TributeFlagStateTracker : public BaseStateTracker<TributeFlagState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->availableTributes, state->lastClaimedTime); }
};

}  // namespace Tarnvale::Hollowmere
