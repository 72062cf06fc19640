#pragma once

#include "game/core/save/SingleValueTracker.h"

namespace Tarnvale::Hollowmere {

// Kept in the save, but the balances in play are the wallet's.
struct RebuildState : DataState<RebuildState> {
    Reactive<double> claimedHeirloom;
    Reactive<double> spentHeirloom;
};

class RebuildStateTracker : public SingleValueTracker<RebuildState> {
    std::vector<SingleValue> SingleValues() const override {
        return {{"claimedHeirloom", state->claimedHeirloom}, {"spentHeirloom", state->spentHeirloom}};
    }
};

}  // namespace Tarnvale::Hollowmere
