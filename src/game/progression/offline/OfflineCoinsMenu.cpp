/*
 * Runs the popup that pays out offline earnings. Enabling it draws the view and connects the
 * buttons. Closing, the back key and a successful advert all lead to Claim, which settles the
 * coins with the manager, boosted or not, and closes the popup. If it is hidden some other way,
 * OnDisabled pays what is still owed without the boost.
 */
#include "game/progression/offline/OfflineCoinsMenu.h"

#include "engine/base/Numbers.h"
#include "game/core/settings/AdvertsOff.h"
#include "game/core/time/TimeManager.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/effects/HUDParticle.h"

namespace Tarnvale::Hollowmere::UI {

void OfflineCoinsMenu::CloseMenu() {
    Blackboard::Time().TrySetLastActiveTime();
    Menu::CloseMenu();
}

void OfflineCoinsMenu::OnEnabled() {
    offlineCoinsManager = Blackboard::OfflineCoins();
    view->Initialize(*offlineCoinsManager);
    // Redraws when the manager's record changes while the popup is up, so the sums shown stay
    // those that a claim would pay.
    offlineCoinsManager->OnOfflineCoinsChanged().Subscribe(UntilDisabled(),
                                                           [this] { view->Initialize(*offlineCoinsManager); });
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [this] { OnCloseClicked(); });
    view->watchButton->OnClick().Subscribe(UntilDisabled(), [this] { OnWatchClicked(); });
    Report(AdEventType::AdOffer);
    offlineCoinActive->Set(true);
}

// Also when all menus are hidden at once: that must strand neither the coins nor those who wait for the popup.
void OfflineCoinsMenu::OnDisabled() {
    if (GetObject().IsActive()) return;  // the whole scene is going
    // Reached after a normal claim too, so the manager is asked first and pays here only if it
    // still reports coins.
    if (offlineCoinsManager->hasOfflineCoins().Value()) {
        offlineCoinsManager->ClaimOfflineCoins(false);
        Blackboard::Time().TrySetLastActiveTime();
    }
    Blackboard::VideoBonus().ResetLastTotalWatch();
    offlineCoinActive->Set(false);
}

void OfflineCoinsMenu::OnCloseClicked() {
    // With adverts off the player gets the boosted sum just for closing, and no cancelled offer is
    // reported.
    if (AdvertsOff::Now()) return Claim(true);
    Report(AdEventType::AdCancel);
    Claim(false);
}

void OfflineCoinsMenu::OnWatchClicked() {
    Report(AdEventType::AdStart);
    AdsManager::ShowVideo(UntilDisabled(), [this](AdsCallbackStatus status) { OnAdsAnswered(status); });
}

void OfflineCoinsMenu::OnAdsAnswered(AdsCallbackStatus status) {
    Report(ToAdEventType(status));
    // Any other status leaves the popup open, so the player can try again or close it for the
    // plain sum.
    if (status == AdsCallbackStatus::Success) Claim(true);
}

void OfflineCoinsMenu::Claim(bool isWithBoost) {
    // Read and sent before ClaimOfflineCoins, which settles the very record that the duration
    // comes from.
    const int minutes = Saturate(offlineCoinsManager->offlineCoins().elapsedTime.TotalMinutes());
    AnalyticsManager::Instance().SendCustomEvent("OfflineDuration", {{"total_minutes", minutes}});
    offlineCoinsManager->ClaimOfflineCoins(isWithBoost);
    // Spawned before Close, while the view that gives the position is still up.
    HUDParticle::Instance().SpawnCoin(view->GetObject().CanvasRect().Center());
    Close();
}

void OfflineCoinsMenu::Report(AdEventType step) {
    onAdsEvent->Raise({step, AdEventLocation::OfflineCoins});
}

}  // namespace Tarnvale::Hollowmere::UI
