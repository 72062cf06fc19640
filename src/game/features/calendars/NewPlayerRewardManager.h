#pragma once

#include <optional>
#include <vector>

#include "engine/reactive/Subject.h"
#include "game/core/rewards/GameReward.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/calendars/NewPlayerRewardState.h"

namespace Tarnvale::Hollowmere {

// The new player's calendar: one gift a calendar day from a fixed list, in order, until it is used up.
class NewPlayerRewardManager : public ComponentSingleton<NewPlayerRewardManager, WhenMissing::Throw> {
public:
    Link<NewPlayerRewardStateTracker> tracker;
    Reactive<bool> isEligibleForClaim;
    // After each claim.
    Subject<> onClaim;

    const NewPlayerRewardState& State() const { return *state; }
    static const std::vector<GameReward>& Rewards();

    DateTime LastClaimedTime() const { return SavedTime::Past(state->lastClaimedTime); }
    int DaysPassedSinceLastClaim() const;
    // The days claimed, within the list.
    int TotalClaimed() const { return state->ClaimedOf(Rewards().size()); }

    void CheckIfEligible();
    // Grants today's gift, when there is one, and answers it.
    std::optional<GameReward> Claim();

private:
    void RegisterInstance() override { state = tracker->Construct(); }
    void OnEnabled() override;

    Ref<NewPlayerRewardState> state;
};

}  // namespace Tarnvale::Hollowmere
