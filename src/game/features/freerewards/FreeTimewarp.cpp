/*
 * Keeps the shop entry in step with PlayerLogin's cooldown, the global profit and the no-adverts
 * flag, and claims the time warp after a successful video. CalculateReward stores the amount in
 * timeWarpReward, and OnAdsAnswered hands that stored amount to ClaimFreeTimewarp, so the claim
 * pays the figure last worked out for display. PlayerLogin has the final say on whether the
 * cooldown is over.
 */
#include "game/features/freerewards/FreeTimewarp.h"

#include "game/core/config/GameParameters.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/unlocks/UnlockablesState.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere::UI {

bool FreeTimewarp::IsOffered() {
    const UnlockablesState& unlocked = *Blackboard::Unlockables().state;
    return unlocked.shopMonkeyWhisper.Value() || unlocked.shopTimewarp.Value();
}
namespace {

void ReportFreeTimeWarp(AdEventType type) {
    AnalyticsManager::Instance().SendAdEvent(type, AdEventLocation::FreeTimeWarp);
}

}  // namespace

void FreeTimewarp::OnEnabled() {
    PlayerLogin& login = Blackboard::Login();
    login.freeTimeWarpClaimable.Subscribe(UntilDisabled(),
                                          [this](bool claimable) { OnFreeTimeWarpClaimable(claimable); });
    login.freeTimeWarpTimeRemaining.Subscribe(
        UntilDisabled(), [this](const std::string& left) { freeTimeWarpTimerText->SetText(left); });
    claimTimeWarpButton->OnClick().Subscribe(UntilDisabled(), [this] { OnFreeTimeWarpClicked(); });
    Blackboard::Global().globalProfit.Subscribe(UntilDisabled(), [this] { CalculateReward(); });
    NoAdsManager::Instance().NoAds().Subscribe(UntilDisabled(), [this](bool noAds) { UpdateWatchText(noAds); });
}

void FreeTimewarp::OnFreeTimeWarpClaimable(bool claimable) {
    freeTimeWarpStateMachine->SetState(claimable ? "Active" : "Inactive");
    // Both conditions count: the icon is hidden during the cooldown, and also when the reward can
    // be claimed without an advert.
    adsIcon->SetActive(claimable && !NoAdsManager::Instance().NoAds().Value());
    if (claimable) ReportFreeTimeWarp(AdEventType::AdOffer);
}

void FreeTimewarp::UpdateWatchText(bool noAds) {
    watchText->SetTerm(noAds ? "Claim" : "Watch");
    // A changed flag alone would leave the icon as it was, so the claimable state is applied
    // again.
    OnFreeTimeWarpClaimable(Blackboard::Login().freeTimeWarpClaimable.Value());
}

void FreeTimewarp::CalculateReward() {
    const float hours = Blackboard::GameParameters().freeGem.timeWarpHour;
    // The full value is kept for the claim, and only the text is shortened for display.
    timeWarpReward = Formula::CalculateTimeWarpCoins(Blackboard::OfflineCoins(), hours).baseValue;
    rewardText->SetText(CurrencyUtility::ToAnnotated(timeWarpReward));
}

// The answer belongs to the entry for as long as it lives, so an advert watched to its end pays also when the shop
// was left meanwhile.
void FreeTimewarp::OnFreeTimeWarpClicked() {
    // Keeps the player from watching an advert during the cooldown. ClaimFreeTimewarp checks again
    // when the video is over.
    if (!Blackboard::Login().freeTimeWarpClaimable.Value()) return;
    ReportFreeTimeWarp(AdEventType::AdStart);
    AdsManager::ShowVideo(UntilDestroyed(), [this](AdsCallbackStatus status) { OnAdsAnswered(status); });
}

void FreeTimewarp::OnAdsAnswered(AdsCallbackStatus status) {
    ReportFreeTimeWarp(ToAdEventType(status));
    // Each outcome is reported, but only a success goes further; any other leaves the cooldown
    // untouched, so the player can try again.
    if (status != AdsCallbackStatus::Success) return;
    Blackboard::Login().ClaimFreeTimewarp(timeWarpReward);
    freeTimeWarpStateMachine->SetState("Inactive");
}

}  // namespace Tarnvale::Hollowmere::UI
