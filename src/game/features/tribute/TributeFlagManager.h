#pragma once

#include "game/core/config/GameParameters.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/tribute/TributeFlagState.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// The store payout that grants the flag.
inline const std::string SUBTYPE_TRIBUTE_FLAG = "Tribute Flag";

// The tribute flag, a store product: once owned, a tribute of an hour's income comes every few minutes, and is
// offered whenever the main screen is idle.
class TributeFlagManager : public ComponentSingleton<TributeFlagManager, WhenMissing::Throw> {
public:
    Link<TributeFlagStateTracker> tracker;
    Link<BoolVariable> unlockTributeFlag;
    Link<GameEvent> onMenuInitialized;
    bool initialized = false;  // the main screen has been set up in this run

    const GameParameters::TributeFlag& Config() const;
    Reactive<bool>& Owned() { return state->owned; }
    const Reactive<bool>& Owned() const { return state->owned; }
    int AvailableTributes() const { return std::max(0, state->availableTributes.Value()); }
    DateTime LastClaimedTime() const { return SavedTime::Past(state->lastClaimedTime); }
    double SecondsSinceLastClaimed() const;
    // Never below zero.
    float SecondsToNextTribute() const;
    bool IsEligibleForNewTribute() const;

    // The grant of the store product.
    void Grant() { state->owned.Set(true); }
    // Does nothing while no tribute waits.
    void ClaimTribute();
    void AddTribute();
    void TryClaimTribute();
    void CheckOfflineAccumulationTribute();
    void Initialize() { initialized = true; }

private:
    void RegisterInstance() override;
    void OnEnabled() override;
    void OnStarted() override;

    Ref<TributeFlagState> state;
};

}  // namespace Tarnvale::Hollowmere
