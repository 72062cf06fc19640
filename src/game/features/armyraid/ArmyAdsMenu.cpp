/*
 * Takes the player from the raid's button on the map to the tapping screen. The button opens the
 * offer popup, which tells the controller of the offer and shows what a tap earns with and without
 * an advert. Both ways into the fight close the popup first; the flag given to the tapping screen
 * says whether an advert was watched to the end.
 */
#include "game/features/armyraid/ArmyAdsMenu.h"

#include "engine/scene/Object.h"
#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/features/armyraid/ArmyAdsActionMenu.h"
#include "game/features/armyraid/ArmyAdsController.h"
#include "game/lessons/FirstUse.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere::UI {

void ArmyAdsNotificationView::OnEnabled() {
    fightButton->OnClick().Subscribe(UntilDisabled(), [this] {
        // A tutorial that starts here uses up the tap, and the popup is not opened from this line.
        if (FirstUseTutorial::Starts(armyAdsTutorial)) return;
        if (!ArmyAdsMenu::IsOpen()) ArmyAdsMenu::Open();
    });
}

void ArmyAdsMenu::OnEnabled() {
    ArmyAdsController::Instance().Offer();
    AnalyticsManager::Instance().SendAdEvent(AdEventType::AdOffer, AdEventLocation::Army);
    view->fightButton->OnClick().Subscribe(UntilDisabled(), [this] { OnFightClicked(); });
    view->adsButton->OnClick().Subscribe(UntilDisabled(), [this] { OnAdsClicked(); });
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [this] { OnCloseClicked(); });
    UpdateUI();
}

void ArmyAdsMenu::UpdateUI() {
    const ArmyAdsController& controller = ArmyAdsController::Instance();
    view->normalCoinText->SetText(CurrencyUtility::ToAnnotated(controller.ProfitPerTap()));
    view->adsCoinText->SetText(CurrencyUtility::ToAnnotated(controller.ProfitPerTapWithAds()));
    view->multiplierText->SetText(Translate("Army Ads Pop Up Bonus Description", controller.Config().adsMultiplier));
}

void ArmyAdsMenu::OnFightClicked() {
    Close();
    ArmyAdsActionMenu::Open(false);
}

void ArmyAdsMenu::OnAdsClicked() {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendAdEvent(AdEventType::AdStart, AdEventLocation::Army);
    // Tied to destruction, not disabling, so the answer still counts if the popup is put away
    // during the video. The captured analytics is a reference to the singleton itself, so it
    // outlasts this method.
    AdsManager::ShowVideo(UntilDestroyed(), [this, &analytics](AdsCallbackStatus status) {
        if (status == AdsCallbackStatus::Success) OnSuccessWatchAds();
        analytics.SendAdEvent(ToAdEventType(status), AdEventLocation::Army);
    });
}

void ArmyAdsMenu::OnSuccessWatchAds() {
    Close();
    ArmyAdsActionMenu::Open(true);
}

void ArmyAdsMenu::OnBackPressed() {
    ArmyAdsController& controller = ArmyAdsController::Instance();
    // While the notification is still on the map the raid stays as it was, and only the popup
    // goes.
    if (!controller.content->IsActive()) controller.WatchLater();
    Close();
}

void ArmyAdsMenu::OnCloseClicked() {
    ArmyAdsController::Instance().WatchLater();
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
