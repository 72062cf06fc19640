/*
 * Offers a reward either plain or multiplied after an advert. Initialize fills the texts and
 * stores two callbacks; the menu itself pays nothing, so the reward comes through whichever
 * callback runs. Completing one route empties the other's callback before the menu closes, and
 * both report to analytics.
 */
#include "game/features/paperplane/PaperplaneMenu.h"

#include <utility>

#include "engine/text/TextFormat.h"
#include "game/core/achievements/AchievementManager.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere::UI {

template <class T>
void PaperplaneMenuBase<T>::OnEnabled() {
    AchievementManager::Instance().Increase("paper_plane_count", 1);
    view->claimButton->OnClick().Subscribe(this->UntilDisabled(), [this] { OnClaimClicked(); });
    view->closeButton->OnClick().Subscribe(this->UntilDisabled(), [this] { OnClaimClicked(); });
    view->claimWithAdsButton->OnClick().Subscribe(this->UntilDisabled(), [this] { OnClaimWithAdsClicked(); });
}

template <class T>
void PaperplaneMenuBase<T>::Initialize(double reward, std::function<void()> claim, std::function<void()> claimWithAds,
                                       float multiplierOffer) {
    AnalyticsManager::Instance().SendAdEvent(AdEventType::AdOffer, AdEventLocation::Plane);
    view->rewardText->SetText(CurrencyUtility::ToAnnotated(reward));
    // A reward of 200 with a multiplierOffer of 3 shows 600 here.
    view->multipliedRewardText->SetText(CurrencyUtility::ToAnnotated(multiplierOffer * reward));
    view->multiplyOfferText->SetText(FormatText("X{0}", {multiplierOffer}));
    claimCallback = std::move(claim);
    claimWithAdsCallback = std::move(claimWithAds);
}

// The close button and the back key also land here, so leaving the popup still claims. With no-ads
// active the call moves to the advert route and claimCallback is left untouched.
template <class T>
void PaperplaneMenuBase<T>::OnClaimClicked() {
    if (NoAdsManager::Instance().NoAds().Value()) return OnClaimWithAdsClicked();
    // std::exchange empties the member before the call, so a claim that leads back here finds
    // nothing to run twice.
    if (const auto claim = std::exchange(claimCallback, {})) claim();
    claimWithAdsCallback = {};
    AnalyticsManager::Instance().SendAdEvent(AdEventType::AdCancel, AdEventLocation::Plane);
    Menu<T>::Close();
}

template <class T>
void PaperplaneMenuBase<T>::OnClaimWithAdsClicked() {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendAdEvent(AdEventType::AdStart, AdEventLocation::Plane);
    // Tied to destruction, not disabling, so the answer still counts if the menu is disabled
    // during the video.
    AdsManager::ShowVideo(this->UntilDestroyed(), [this, &analytics](AdsCallbackStatus status) {
        analytics.SendAdEvent(ToAdEventType(status), AdEventLocation::Plane);
        // Any other status keeps both callbacks and leaves the menu open for another choice.
        if (status != AdsCallbackStatus::Success) return;
        claimCallback = {};
        if (const auto claim = std::exchange(claimWithAdsCallback, {})) claim();
        Menu<T>::Close();
    });
}

template class PaperplaneMenuBase<PaperplaneMenu>;
template class PaperplaneMenuBase<PaperplaneGoldenMenu>;

}  // namespace Tarnvale::Hollowmere::UI
