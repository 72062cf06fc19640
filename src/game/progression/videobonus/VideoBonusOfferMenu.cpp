/*
 * Takes the player through an advert: each step raises an ad event, and only a successful answer
 * calls AddBonus on the shared VideoBonus. The view follows that bonus by itself, so nothing here
 * refreshes it. Offer and cancel events are left out while the bonus still has its full time.
 */
#include "game/progression/videobonus/VideoBonusOfferMenu.h"

#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere::UI {

void VideoBonusOfferMenu::OnEnabled() {
    videoBonus = Blackboard::VideoBonus();
    view->Construct(*videoBonus);
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [this] { OnCloseClicked(); });
    view->watchButton().OnClick().Subscribe(UntilDisabled(), [this] { OnWatchClicked(); });
    if (AllowAdsEvent()) Report(AdEventType::AdOffer);
    watchedAd = false;
}

void VideoBonusOfferMenu::OnCloseClicked() {
    if (!watchedAd && AllowAdsEvent()) Report(AdEventType::AdCancel);
    Close();
}

void VideoBonusOfferMenu::OnWatchClicked() {
    watchedAd = true;
    Report(AdEventType::AdStart);
    // Bound to the menu's destruction, so being disabled during the video does not drop the
    // answer.
    AdsManager::ShowVideo(UntilDestroyed(), [this](AdsCallbackStatus status) { OnAdsAnswered(status); });
}

void VideoBonusOfferMenu::OnAdsAnswered(AdsCallbackStatus status) {
    Report(ToAdEventType(status));
    if (status != AdsCallbackStatus::Success) return;
    videoBonus->AddBonus();
    // Sent after AddBonus, so it carries the tier just reached.
    AnalyticsManager::Instance().SendAdsToastBars(videoBonus->TotalWatch().Value());
}

bool VideoBonusOfferMenu::AllowAdsEvent() const {
    // Also true for the -1 from before the first bonus.
    return videoBonus->Duration().Value() < static_cast<float>(videoBonus->MAXDuration());
}

void VideoBonusOfferMenu::Report(AdEventType step) {
    onAdsEvent->Raise({step, AdEventLocation::Toast});
}

}  // namespace Tarnvale::Hollowmere::UI
