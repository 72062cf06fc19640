/*
 * Turns the saved load count and the time of the first load into two reactive flags, one for a
 * voyage under way and one for a ship that can be claimed. CheckEligibility sets both, on a tick
 * every second and after a load or a claim. AddWatch raises the count; Claim pays that many
 * rewards from the front of the configured list and empties the ship.
 */
#include "game/features/treasureship/LoadedChestManager.h"

#include <algorithm>

#include "game/core/config/GameParameters.h"
#include "game/core/rewards/GameRewardExtension.h"
#include "game/core/save/Persistence.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere {

const std::vector<GameReward>& LoadedChestManager::Rewards() {
    return Blackboard::GameParameters().loadedChest.rewards;
}

float LoadedChestManager::ClaimInterval() {
    return Blackboard::GameParameters().loadedChest.claimInterval;
}

void LoadedChestManager::OnEnabled() {
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] { CheckEligibility(); });
}

double LoadedChestManager::SecondsSinceLastClaim() const {
    return (TimeCheatDetector::CurrentTime() - LastClaimedTime()).TotalSeconds();
}

float LoadedChestManager::SecondsLeft() const {
    return static_cast<float>(std::max(0.0, ClaimInterval() - SecondsSinceLastClaim()));
}

void LoadedChestManager::CheckEligibility() {
    const int loaded = TotalWatch();
    if (IsEligibleForClaim() && loaded > 0) {
        isClaimable.Set(true);
        timerActive.Set(false);
        return;
    }
    // With nothing loaded the timer flag keeps its value; after a claim that is false, because the
    // check at the start of Claim cleared it.
    if (loaded > 0) timerActive.Set(true);
    isClaimable.Set(false);
}

void LoadedChestManager::AddWatch() {
    if (RewardIsFull()) {
        Log::Info("Already maximum reward");
        return;
    }
    // Stamped while the count still reads zero, so only the first load starts the wait: a second
    // load 600 seconds later does not put the claim off.
    if (TotalWatch() == 0) state->lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString());
    state->totalWatch.Set(TotalWatch() + 1);
    Blackboard::Persistence().SyncFile();  // the load was paid by an advert
    CheckEligibility();
}

// Worked out afresh, so that a second tap before the next tick finds the ship empty.
void LoadedChestManager::Claim() {
    CheckEligibility();
    if (!isClaimable.Value()) {
        Log::Info("Not claimable");
        return;
    }
    const int loaded = TotalWatch();
    AnalyticsManager::Instance().SendCustomEvent("Loaded Chest", {{"loaded_count", loaded}});
    // TotalWatch is clamped to the list's size, so this range cannot run past the end; with 3
    // loaded the cargo is rewards 0 to 2.
    const std::vector<GameReward> cargo(Rewards().begin(), Rewards().begin() + loaded);
    UI::GameRewardsMenu::Open(cargo);
    GameRewardExtension::GetRewards(cargo);
    state->totalWatch.Set(0);
    CheckEligibility();
}

}  // namespace Tarnvale::Hollowmere
