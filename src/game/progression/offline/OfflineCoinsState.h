#pragma once

#include "game/core/save/SingleValueTracker.h"

namespace Tarnvale::Hollowmere {

// How often the player has lengthened the time away that is paid for, and what is still owed for it.
struct OfflineCoinsState : DataState<OfflineCoinsState> {
    Reactive<double> totalUpgrades;
    // Earned before the last active time and not yet claimed: a start cannot work them out again.
    Reactive<double> unclaimedCoins;
};

class OfflineCoinsStateTracker : public SingleValueTracker<OfflineCoinsState> {
    std::vector<SingleValue> SingleValues() const override {
        return {{"total_upgrade", state->totalUpgrades}, {"unclaimed_coins", state->unclaimedCoins}};
    }
};

}  // namespace Tarnvale::Hollowmere
