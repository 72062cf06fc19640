#pragma once

#include "game/core/save/SingleValueTracker.h"

namespace Tarnvale::Hollowmere {

// How often the player has lengthened the time away that is paid for.
struct OfflineCoinsState : DataState<OfflineCoinsState> {
    Reactive<double> totalUpgrades;
};

class OfflineCoinsStateTracker : public SingleValueTracker<OfflineCoinsState> {
    std::vector<SingleValue> SingleValues() const override { return {{"total_upgrade", state->totalUpgrades}}; }
};

}  // namespace Tarnvale::Hollowmere
