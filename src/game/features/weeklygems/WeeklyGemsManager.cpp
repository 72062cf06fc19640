/*
 * Runs the weekly gems pass from purchase to expiry. The store grant calls BuyWeeklyGems, which
 * sets the end date, pays the first gems and leads on to the claim popup; later claims are offered
 * when the menu event fires. Everything works on the one saved state built in RegisterInstance,
 * and a check every second clears the owned flag once the end has passed.
 */
#include "game/features/weeklygems/WeeklyGemsManager.h"

#include <algorithm>
#include <limits>

#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/shop/store/ProductGrants.h"
#include "game/features/weeklygems/WeeklyGemsMenu.h"
#include "game/root/Blackboard.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere {

void WeeklyGemsManager::RegisterInstance() {
    state = tracker->Construct();
    Tools::IAP::ProductGrants::Register(SUBTYPE_WEEKLY_GEMS, [] { Instance().BuyWeeklyGems(); });
}

const GameParameters::WeeklyGemsSettings& WeeklyGemsManager::Config() const {
    return Blackboard::GameParameters().weeklyGemsSettings;
}

// The end is checked every second, not only at start, so that a pass bought again in a long session counts from now.
void WeeklyGemsManager::OnEnabled() {
    onMenuInitialized->AddListener(UntilDisabled(), PlumeAssets::Callback<>([this] { Initialize(); }));
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] { CheckExpiry(); });
}

bool WeeklyGemsManager::IsEligibleForClaim() const {
    // Calendar dates are compared, not elapsed hours: a claim at 23:50 allows the next one at
    // 00:10.
    return state->owned.Value() && TimeCheatDetector::CurrentTime().Date() > LastClaimedTime().Date();
}

int WeeklyGemsManager::DaysLeft() const {
    const double days = (EndDate() - TimeCheatDetector::CurrentTime()).TotalDays();
    // The cast drops part days, so 1.9 gives 1 and the last day gives 0. Clamping comes first,
    // because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(days, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void WeeklyGemsManager::BuyWeeklyGems() {
    CheckExpiry();
    const DateTime now = TimeCheatDetector::CurrentTime();
    // A running pass is extended from its end, not from now. With 7 days, a purchase on 10 May
    // ends on 17 May at 23:59:59, and another before then moves the end to 24 May.
    const DateTime lastDay = (state->owned.Value() ? EndDate() : now).AddDays(Config().days);
    state->endDate.Set((lastDay.Date() + TimeSpan::FromSeconds(24 * 3600 - 1)).ToString());
    state->owned.Set(true);
    // The day of purchase pays too, through the claim: a claim popup that is never tapped comes back at the next start.
    state->lastClaimedTime.Set(now.AddDays(-1).ToString());
    Blackboard::Inventory().Give(TransactionType::Gems, Config().initialGems);
    UI::GameRewardsMenu::Open(GameReward{.type = GameRewardType::Gems, .amount = Config().initialGems}, [] {
        if (!UI::WeeklyGemsClaimMenu::IsOpen()) UI::WeeklyGemsClaimMenu::Open();
    });
    Log::Info("Get initial {} gems", Config().initialGems);
}

void WeeklyGemsManager::ClaimDailyGems() {
    CheckExpiry();
    if (!state->owned.Value()) return;
    state->lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString());
    Blackboard::Inventory().Give(TransactionType::Gems, Config().gemsPerDay);
    Log::Info("Get {} gems from daily", Config().gemsPerDay);
}

void WeeklyGemsManager::CheckExpiry() {
    if (state->owned.Value() && TimeCheatDetector::CurrentTime() > EndDate()) state->owned.Set(false);
}

void WeeklyGemsManager::Initialize() {
    if (IsEligibleForClaim() && !UI::WeeklyGemsClaimMenu::IsOpen()) UI::WeeklyGemsClaimMenu::Open();
}

}  // namespace Tarnvale::Hollowmere
