/*
 * Shows one offer as a card and sells its product. Initialize looks the two products up in the
 * store, fills in the texts and grant lines, and subscribes to the second tick and the buy button.
 * From then on OnEverySec refreshes the countdown, while TryBuy leads to OnBuySuccess or
 * OnBuyFailed. The card does not remove itself: a purchase clears the offer's shown flag, which
 * SpecialOfferView listens to.
 */
#include "game/features/specialoffers/views/SpecialOfferItemView.h"

#include "engine/scene/Templates.h"
#include "engine/text/Localization.h"
#include "engine/text/TextFormat.h"
#include "game/core/format/GameUtility.h"
#include "game/core/time/TimeManager.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/ShopMenu.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/specialoffers/SpecialProducts.h"
#include "game/features/specialoffers/views/SpecialOfferItemContent.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

using namespace Tools::IAP;

void SpecialOfferContentLines::Fill(Object& parent, const StoreItemConfig& product) const {
    // Called inside the matching branch, so a payout of another kind leaves no empty line behind.
    // The template has to contain a line component for FindBelow to find.
    const auto line = [&parent](const std::string& name) -> BaseSpecialOfferItemContent& {
        return *Templates::Create(name, parent).FindBelow<BaseSpecialOfferItemContent>();
    };
    for (const StorePayout& payout : product.rewards) {
        // Each cast demands the line type that belongs to the payout; a template with a different
        // one throws std::bad_cast.
        if (const TimeWarp* warp = IAPExtensions::GetTimewarpItem(payout)) {
            dynamic_cast<TimewarpContent&>(line(timewarpContent)).Initiate(*warp);
        } else if (const PermanentMultiplier* booster = IAPExtensions::GetMultiplierItem(payout)) {
            dynamic_cast<PermanentMultiplierContent&>(line(permanentMultiplierContent)).Initiate(*booster);
        } else if (const AdsSkipTicket* tickets = IAPExtensions::GetAdsTicketItem(payout)) {
            dynamic_cast<SkipAdsTicketContent&>(line(skipAdsTicketContent)).Initiate(*tickets);
        } else if (payout.type == StorePayoutType::Currency && payout.subtype == IAPExtensions::SUBTYPE_GEMS) {
            line(gemsContent).Initiate(payout.quantity);
        }
    }
}

// Meant for one call per card: a second would add the grant lines and both subscriptions again.
void SpecialOfferItemView::Initialize(SpecialOffer& shownOffer) {
    offer = shownOffer;
    const SpecialOfferConfig& config = *shownOffer.data;
    const SpecialProducts::StoreItems specials = SpecialProducts::SpecialItems(IAPWrapper::StoreItems());
    referenceItem = SpecialProducts::SpecialOfferWithId(specials, config.referenceItem);
    realItem = SpecialProducts::SpecialOfferWithId(specials, config.realItem);

    title->SetText(Translate(config.offerName));
    banner->SetSprite(Sprite::Load(config.offerBanner));
    discountText->SetText(FormatText("{0}%", {config.discount}));
    if (referenceItem) beforePrice->SetText(referenceItem->LocalizedPrice());
    if (realItem) {
        afterPrice->SetText(realItem->LocalizedPrice());
        lines.Fill(*itemContent, realItem->Config());
    }
    // The content is checked as it loads; a card without its product could only fail.
    buyButton->interactable.Set(static_cast<bool>(realItem));

    Blackboard::Time().OnTickEverySec().Subscribe(UntilDestroyed(), [this] { OnEverySec(); });
    buyButton->OnClick().Subscribe(UntilDestroyed(), [this] { TryBuy(); });
    initialized = true;
    // Without this the countdown would wait for the next tick.
    OnEverySec();
}

void SpecialOfferItemView::OnEnabled() {
    // Enabling may come before Initialize; afterwards this brings the time up to date without
    // waiting for a tick.
    if (initialized) OnEverySec();
}

void SpecialOfferItemView::OnEverySec() {
    if (!offer || !offer->state->shown.Value()) return;
    duration->SetText(GameUtility::ToDynamicTimeString(offer->TimeLeft()));
}

void SpecialOfferItemView::TryBuy() {
    if (!realItem) return;
    Blackboard::IAPManager().Buy(
        UntilDestroyed(), *realItem, [this] { OnBuySuccess(); }, [this] { OnBuyFailed(); });
}

void SpecialOfferItemView::OnBuySuccess() {
    // displayed stays set, so a bought offer cannot be shown again.
    offer->state->shown.Set(false);
}

void SpecialOfferItemView::OnBuyFailed() {
    if (ShopMenu* shop = ShopMenu::Instance()) shop->ShowPurchaseFeedback("Purchase Failed Description");
}

}  // namespace Tarnvale::Hollowmere::UI
