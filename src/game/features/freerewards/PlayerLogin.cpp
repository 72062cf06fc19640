/*
 * Times the two free rewards and pays them out. Construct hooks both checks to the one-second
 * tick, and they do nothing until Initialize has set the state and the cooldowns. Each check turns
 * the last claim's time into a claimable flag and a text of the time left, to which the shop
 * entries subscribe. A claim checks again, stores the new time, gives the reward, reports and
 * shows it, and checks once more.
 */
#include "game/features/freerewards/PlayerLogin.h"

#include "game/core/config/Constants.h"
#include "game/core/config/GameParameters.h"
#include "game/core/format/GameUtility.h"
#include "game/core/save/Persistence.h"
#include "game/core/save/SavedTime.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/freerewards/PlayerFreeRewardState.h"
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere {
namespace {

// Positive while the player has to wait and negative once the cooldown is over. With a cooldown of
// 14400 seconds, a claim 14000 seconds ago gives 400, and one 15000 seconds ago gives -600.
double SecondsLeft(DateTime lastClaim, float cooldown) {
    return cooldown - (TimeCheatDetector::CurrentTime() - lastClaim).TotalSeconds();
}

}  // namespace

void PlayerLogin::Construct(AppState& newAppState, TimeManager& newTimeManager) {
    appState = newAppState;
    timeManager = newTimeManager;
    timeManager->OnTickEverySec().Subscribe(UntilDestroyed(), [this] {
        CheckFreeGemsAvailable();
        CheckFreeTimeWarpAvailable();
    });
}

void PlayerLogin::Initialize() {
    state = appState->playerFreeRewardState;
    const GameParameters::FreeGem& tuning = Blackboard::GameParameters().freeGem;
    // The tuning counts in hours and the checks in seconds: 4 hours become 14400.
    freeGemsCooldown = GameUtility::HourToSeconds(tuning.cooldown);
    freeTimeWarpCooldown = GameUtility::HourToSeconds(tuning.timeWarpCooldown);
}

DateTime PlayerLogin::LastFreeGemsClaim() const {
    return SavedTime::Past(state->freeGemsLastClaim);
}

void PlayerLogin::SetLastFreeGemsClaim(DateTime time) {
    state->freeGemsLastClaim.Set(time.ToString());
}

DateTime PlayerLogin::LastFreeTimeWarpClaim() const {
    return SavedTime::Past(state->freeTimeWarpLastClaim);
}

void PlayerLogin::SetLastFreeTimeWarpClaim(DateTime time) {
    state->freeTimeWarpLastClaim.Set(time.ToString());
}

float PlayerLogin::FreeGemsTimeRemainingUntilNextClaim() const {
    return static_cast<float>(SecondsLeft(LastFreeGemsClaim(), freeGemsCooldown));
}

float PlayerLogin::FreeTimeWarpTimeRemainingUntilNextClaim() const {
    return static_cast<float>(SecondsLeft(LastFreeTimeWarpClaim(), freeTimeWarpCooldown));
}

void PlayerLogin::CheckAvailable() {
    CheckFreeGemsAvailable();
    CheckFreeTimeWarpAvailable();
}

// Exactly the cooldown is not yet enough.
void PlayerLogin::CheckFreeGemsAvailable() {
    // The tick may come before Initialize has set the state.
    if (!state) return;
    const double left = SecondsLeft(LastFreeGemsClaim(), freeGemsCooldown);
    // Decided on the double; the narrowing to float below touches only the text.
    freeGemsClaimable.Set(left < 0);
    freeGemsTimeRemaining.Set(GameUtility::ToDynamicTimeString(static_cast<float>(left)));
}

void PlayerLogin::CheckFreeTimeWarpAvailable() {
    if (!state) return;
    const double left = SecondsLeft(LastFreeTimeWarpClaim(), freeTimeWarpCooldown);
    freeTimeWarpClaimable.Set(left < 0);
    freeTimeWarpTimeRemaining.Set(GameUtility::ToDynamicTimeString(static_cast<float>(left)));
}

void PlayerLogin::ClaimFreeGems() {
    // The flag can be as old as the last tick, so it is worked out anew. This also turns away a
    // second claim right after the first, when nearly the whole cooldown is left.
    CheckFreeGemsAvailable();
    if (!freeGemsClaimable.Value()) return;
    const double gems = Blackboard::GameParameters().freeGem.gemReward;
    // Set before the gems are given, so that a check set off by the gift already finds the
    // cooldown running.
    SetLastFreeGemsClaim(TimeCheatDetector::CurrentTime());
    Blackboard::Inventory().Give(TransactionType::Gems, gems);
    AnalyticsManager::Instance().SendResourceEvent(TransactionType::Gems, FlowType::Source, ItemType::Ads,
                                                   Constants::RESOURCES_FREE_GEMS, gems);
    UI::GameRewardsMenu::Open(GameReward{.type = GameRewardType::Gems, .amount = gems});
    // Updates the flag and the text now instead of at the next tick.
    CheckFreeGemsAvailable();
}

// The caller works out the amount, and this method decides only whether it may be paid.
void PlayerLogin::ClaimFreeTimewarp(double reward) {
    CheckFreeTimeWarpAvailable();
    if (!freeTimeWarpClaimable.Value()) return;
    SetLastFreeTimeWarpClaim(TimeCheatDetector::CurrentTime());
    // Belongs between the new claim time and the sync, so that one write holds both the coins and
    // the started cooldown.
    Blackboard::Inventory().Give(TransactionType::Coins, reward);
    // Coins alone are not written at once, and the advert watched for them would be lost with them.
    Blackboard::Persistence().SyncFile();
    AnalyticsManager::Instance().SendResourceEvent(TransactionType::Coins, FlowType::Source, ItemType::Ads,
                                                   Constants::RESOURECS_FREE_TIMEWARP, reward);
    // The rewards menu opens from the callback handed to the time warp's menu. The amount is
    // captured by value, as the callback may run after this method has returned.
    UI::TimewarpFeedbackMenu::Open([reward] {
        UI::GameRewardsMenu::Open(GameReward{.type = GameRewardType::Coins, .amount = reward});
    }).Initialize(reward);
    CheckFreeTimeWarpAvailable();
}

}  // namespace Tarnvale::Hollowmere
