#pragma once

#include <vector>

#include "game/core/rewards/GameReward.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/treasureship/LoadedChestState.h"

namespace Tarnvale::Hollowmere {

// The treasure ship: each advert loads the next reward of a fixed list; a day after the first load the ship comes in
// and pays all that it carries.
class LoadedChestManager : public ComponentSingleton<LoadedChestManager, WhenMissing::Throw> {
public:
    Link<LoadedChestStateTracker> tracker;
    Reactive<bool> timerActive;
    Reactive<bool> isClaimable;

    static const std::vector<GameReward>& Rewards();
    static float ClaimInterval();

    DateTime LastClaimedTime() const { return SavedTime::Past(state->lastClaimedTime); }
    double SecondsSinceLastClaim() const;
    // Never below zero.
    float SecondsLeft() const;
    bool IsEligibleForClaim() const { return SecondsSinceLastClaim() > ClaimInterval(); }
    int TotalWatch() const { return state->LoadedOf(Rewards().size()); }
    const Reactive<int>& TotalWatchValue() const { return state->totalWatch; }
    bool RewardIsFull() const { return TotalWatch() >= static_cast<int>(Rewards().size()); }

    void AddWatch();
    void Claim();
    void CheckEligibility();

private:
    void RegisterInstance() override { state = tracker->Construct(); }
    void OnEnabled() override;

    Ref<LoadedChestState> state;
};

}  // namespace Tarnvale::Hollowmere
