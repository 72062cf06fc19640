#include "game/features/calendars/NewPlayerRewardManager.h"

#include "game/core/config/GameParameters.h"
#include "game/core/rewards/GameRewardExtension.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

const std::vector<GameReward>& NewPlayerRewardManager::Rewards() {
    return Blackboard::GameParameters().newPlayerRewards.rewards;
}

void NewPlayerRewardManager::OnEnabled() {
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] { CheckIfEligible(); });
}

int NewPlayerRewardManager::DaysPassedSinceLastClaim() const {
    return DailyCalendar::DaysPassedSince(LastClaimedTime(), TimeCheatDetector::CurrentTime());
}

void NewPlayerRewardManager::CheckIfEligible() {
    isEligibleForClaim.Set(DailyCalendar::IsClaimable(LastClaimedTime(), TimeCheatDetector::CurrentTime(),
                                                      TotalClaimed(), Rewards().size()));
}

// The rule is worked out afresh: the value of the last tick may be up to a second old, and a second claim on the same
// day would find it still true.
std::optional<GameReward> NewPlayerRewardManager::Claim() {
    CheckIfEligible();
    if (!isEligibleForClaim.Value()) {
        Log::Warning("New Player Reward are not claimable");
        return std::nullopt;
    }
    const GameReward reward = Rewards()[static_cast<std::size_t>(TotalClaimed())];
    GameRewardExtension::GetReward(reward);
    state->totalClaimed.Set(TotalClaimed() + 1);
    state->lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString());
    CheckIfEligible();
    onClaim.Emit();
    return reward;
}

}  // namespace Tarnvale::Hollowmere
