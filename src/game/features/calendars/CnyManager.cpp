/*
 * Decides when a lunar-new-year gift is due and hands it out. A tick each second refreshes the
 * eligibility that the views follow, and a claim then passes through the day's story and the
 * envelope to the grant. Count and time are written only at the grant, so a claim broken off
 * earlier leaves the gift unclaimed.
 */
#include "game/features/calendars/CnyManager.h"

#include "game/core/config/GameParameters.h"
#include "game/core/rewards/GameRewardExtension.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/features/calendars/AngbaoMenu.h"
#include "game/root/Blackboard.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/tutorials/sequences/Sequence.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere {

const std::vector<CnyRewardData>& CnyManager::Rewards() {
    return Blackboard::GameParameters().chineseDailyRewards.rewards;
}

bool CnyManager::IsInSeason() {
    return RemoteConfigManager::Instance().configData.chineseNewYear;
}

void CnyManager::OnEnabled() {
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] { CheckIfEligible(); });
}

int CnyManager::DaysPassedSinceLastClaim() const {
    // Counts from the midnight before the last claim: after one on Monday at 23:50, Tuesday at
    // 00:05 is 24 hours 15 minutes less 10, so one day has passed.
    return DailyCalendar::DaysPassedSince(LastClaimedTime(), TimeCheatDetector::CurrentTime());
}

void CnyManager::CheckIfEligible() {
    isEligibleForClaim.Set(IsInSeason() &&
                           DailyCalendar::IsClaimable(LastClaimedTime(), TimeCheatDetector::CurrentTime(),
                                                      TotalClaimed(), Rewards().size()));
}

// Worked out afresh. A second claim while the first one's story plays is let through, since the first may never end,
// but the gift is checked again before it is granted, so only one of them pays.
void CnyManager::Claim() {
    CheckIfEligible();
    if (!isEligibleForClaim.Value()) {
        Log::Warning("CNY Daily Reward are not claimable");
        return;
    }
    // Eligibility keeps the index within the list: with 7 gifts and 6 claimed it is 6, the last.
    const CnyRewardData& day = Rewards()[static_cast<std::size_t>(TotalClaimed())];
    Sequence::Named(day.dialogue).RunSequence(UntilDestroyed(), [this] { GetReward(); });
}

void CnyManager::GetReward() {
    // If the envelope is already open, a second story's end only replaces its callback.
    UI::AngbaoMenu::Open([this] { OpenRewardMenu(); });
}

void CnyManager::OpenRewardMenu() {
    CheckIfEligible();
    if (!isEligibleForClaim.Value()) return;
    // Read before the count moves on, when the same expression would mean the next day.
    const GameReward reward = Rewards()[static_cast<std::size_t>(TotalClaimed())].reward;
    GameRewardExtension::GetReward(reward);
    UI::GameRewardsMenu::Open(reward);
    state->totalClaimed.Set(TotalClaimed() + 1);
    state->lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString());
    // Drops the eligibility at once, before the listeners of onClaim run, instead of at the next
    // tick.
    CheckIfEligible();
    onClaim.Emit();
}

}  // namespace Tarnvale::Hollowmere
