#pragma once

#include <algorithm>

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"

namespace Tarnvale::Hollowmere {

// The treasure ship's voyage: when its first load went aboard, and how many rewards are loaded.
struct LoadedChestState : DataState<LoadedChestState> {
    Reactive<std::string> lastClaimedTime{SavedTime::Never};
    Reactive<int> totalWatch;

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("lastClaimedTime", lastClaimedTime);
        f("totalWatch", totalWatch);
    }

    bool IsSound() const override { return SavedTime::IsReadable(lastClaimedTime.Value()) && totalWatch.Value() >= 0; }

    // A count that a damaged save or a shorter list puts out of range is read as the nearest one in it.
    int LoadedOf(std::size_t capacity) const { return std::clamp(totalWatch.Value(), 0, static_cast<int>(capacity)); }
};

class LoadedChestStateTracker : public BaseStateTracker<LoadedChestState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->totalWatch, state->lastClaimedTime); }
};

}  // namespace Tarnvale::Hollowmere
