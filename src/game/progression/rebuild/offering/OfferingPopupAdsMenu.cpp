/*
 * Offers the advert's bonus and then carries out the offering chosen in the popup. Skipping and
 * watching both lead to AttemptRebuild, which checks the heirlooms, takes gems if the kingdom is
 * to be kept, and lets Proceed pass the choice to OfferingMenu. Initialize has to follow the
 * opening, as it sets withReset and connects the two buttons.
 */
#include "game/progression/rebuild/offering/OfferingPopupAdsMenu.h"

#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/progression/rebuild/offering/Ceremony.h"
#include "game/progression/rebuild/offering/OfferingMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/menus/Dismiss.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void Report(AdEventType step) {
    AnalyticsManager::Instance().SendAdEvent(step, AdEventLocation::Offering);
}

// Returns false with nothing spent when the gems fall short. The balance is tested again here
// because it may have changed since the popup enabled its button, and the purchase is reported
// only after the spending.
bool TryPayToKeepKingdom() {
    if (!OfferingPopupView::HaveEnoughGems()) return false;
    const double price = IAPItemsEditor::Instance().rebuildNoResetPrice;
    Blackboard::Inventory().TrySpend(TransactionType::Gems, price);

    const AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendItemPurchase("Offering Without Reset");
    analytics.SendResourceEvent(TransactionType::Gems, FlowType::Sink, ItemType::Gameplay, "Offering NoReset", price);
    return true;
}

}  // namespace

void OfferingPopupAdsMenu::OnEnabled() {
    view->closeButton->OnClick().Subscribe(UntilDisabled(), Close);
}

void OfferingPopupAdsMenu::Initialize(bool withReset) {
    if (!Blackboard::TutorialManager().HasActiveTutorial()) Report(AdEventType::AdOffer);
    this->withReset = withReset;
    view->bonusHeirloomText->SetText(CurrencyUtility::ToAnnotated(Blackboard::Rebuild().bonusAdsOfferHeirloom()));
    view->skipButton->OnClick().Subscribe(UntilDisabled(), [this] { Skip(); });
    view->adsButton->OnClick().Subscribe(UntilDisabled(), [this] { WatchAds(); });
}

void OfferingPopupAdsMenu::Skip() {
    Report(AdEventType::AdCancel);
    AttemptRebuild(false);
}

void OfferingPopupAdsMenu::WatchAds() {
    Report(AdEventType::AdStart);
    AdsManager::ShowVideo(UntilDisabled(), [this](AdsCallbackStatus status) {
        Report(ToAdEventType(status));
        // The status is reported whatever it is, but only Success goes on. Otherwise the menu
        // stays open, and the player can still skip or try again.
        if (status == AdsCallbackStatus::Success) AttemptRebuild(true);
    });
}

void OfferingPopupAdsMenu::AttemptRebuild(bool withBonus) {
    // The order keeps a refusal free: without heirlooms the payment is not reached, and with a
    // reset it is passed over. Keeping the kingdom at a price of 100 with 80 gems ends in the
    // error sound and closed menus, with the 80 gems untouched.
    if (RequireHeirloomsToGain() && (withReset || TryPayToKeepKingdom())) return Proceed(withBonus);
    AudioManager::Instance().Play("effect_error");
    CloseOfferingMenus();
}

void OfferingPopupAdsMenu::CloseOfferingMenus() {
    Dismiss(OfferingPopupMenu::Instance());
    Dismiss(this);
}

// SkipTutorial enters here directly, past the checks in AttemptRebuild, so the heirloom check in
// OfferingMenu is the one that still guards it.
void OfferingPopupAdsMenu::Proceed(bool withBonus) {
    CloseOfferingMenus();
    OfferingMenu::Instance()->OnExecuteRebuildClicked(withReset, withBonus);
}

}  // namespace Tarnvale::Hollowmere::UI
