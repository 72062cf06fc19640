#pragma once

#include <vector>

#include "engine/reactive/Subject.h"
#include "game/core/config/CnyRewardData.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/calendars/CnyState.h"

namespace Tarnvale::Hollowmere {

// The lunar-new-year calendar: in its season, one gift a calendar day, each after its day's story and a red envelope.
class CnyManager : public ComponentSingleton<CnyManager, WhenMissing::Throw> {
public:
    Link<CnyStateTracker> tracker;
    Reactive<bool> isEligibleForClaim;
    // After each gift is counted.
    Subject<> onClaim;

    static const std::vector<CnyRewardData>& Rewards();
    static bool IsInSeason();

    DateTime LastClaimedTime() const { return SavedTime::Past(state->lastClaimedTime); }
    int DaysPassedSinceLastClaim() const;
    int TotalClaimed() const { return state->ClaimedOf(Rewards().size()); }

    void CheckIfEligible();
    // Plays today's story, then the envelope, then grants the gift.
    void Claim();
    void GetReward();
    void OpenRewardMenu();

private:
    void RegisterInstance() override { state = tracker->Construct(); }
    void OnEnabled() override;

    Ref<CnyState> state;
};

}  // namespace Tarnvale::Hollowmere
