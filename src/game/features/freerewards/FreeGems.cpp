/*
 * Ties the shop entry to PlayerLogin, which keeps the cooldown, and turns a watched advert into a
 * claim. A tap starts a video only while the gems are claimable, and OnAnswered claims them on
 * success and reports the outcome either way. Changes of the claimable flag and of the adverts-off
 * flag both end in OnClaimable, which sets the entry's state and the advert icon.
 */
#include "game/features/freerewards/FreeGems.h"

#include "engine/text/TextFormat.h"
#include "game/core/config/GameParameters.h"
#include "game/core/settings/AdvertsOff.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/effects/HUDParticle.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void ReportFreeGems(AdEventType type) {
    AnalyticsManager::Instance().SendAdEvent({type, AdEventLocation::FreeGems});
}

}  // namespace

void FreeGems::OnEnabled() {
    const Lifetime shown = UntilDisabled();
    claimButton->OnClick().Subscribe(shown, [this] { OnClicked(); });
    PlayerLogin& login = Blackboard::Login();
    login.freeGemsClaimable.Subscribe(shown, [this](bool claimable) { OnClaimable(claimable); });
    login.freeGemsTimeRemaining.Subscribe(shown, [this](const std::string& left) { timerText->SetText(left); });
    rewardText->SetText(FormatText("{0}", {Blackboard::GameParameters().freeGem.gemReward}));
    AdvertsOff::Flag().Subscribe(shown, [this](bool advertsOff) { UpdateWatchText(advertsOff); });
}

void FreeGems::OnClicked() {
    if (!Blackboard::Login().freeGemsClaimable.Value()) return;
    ReportFreeGems(AdEventType::AdStart);
    // Bound to the entry's life and not to its being shown, so the answer still arrives if the
    // entry is disabled during the video.
    AdsManager::ShowVideo(UntilDestroyed(), [this](AdsCallbackStatus status) { OnAnswered(status); });
}

void FreeGems::OnAnswered(AdsCallbackStatus status) {
    if (status == AdsCallbackStatus::Success) {
        Blackboard::Login().ClaimFreeGems();
        stateMachine->SetState("Inactive");
        HUDParticle::Instance().SpawnGem();
    }
    ReportFreeGems(ToAdEventType(status));
}

void FreeGems::OnClaimable(bool claimable) {
    stateMachine->SetState(claimable ? "Active" : "Inactive");
    adsIcon->SetActive(claimable && !AdvertsOff::Now());
    if (claimable) ReportFreeGems(AdEventType::AdOffer);
}

void FreeGems::UpdateWatchText(bool advertsOff) {
    watchText->SetTerm(advertsOff ? "Claim" : "Watch");
    // The icon depends on the adverts flag too, so the claimable state is applied again with its
    // current value.
    OnClaimable(Blackboard::Login().freeGemsClaimable.Value());
}

}  // namespace Tarnvale::Hollowmere::UI
