/*
 * Chooses the price text to show and checks product rows, first each row alone and then its item
 * payouts against the gem catalogue.
 */
#include "game/features/shop/store/StoreItem.h"

#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/shop/store/IAPExtensions.h"

namespace Tarnvale::Tools::IAP {

const std::string& StoreItem::LocalizedPrice() const {
    // Before the store has answered, or if it sent an empty price, the row's own text stands in.
    return product.m_formattedPrice.empty() ? config->defaultLocalizedPrice : product.m_formattedPrice;
}

void StoreItemConfig::Validate(const ContentPlace& place) const {
    place.Require(!iapProductId.empty(), "iapProductId", "is empty");
    place.Require(!rewards.empty(), "rewards", "grants nothing");
}

void StoreItemConfig::RequireKnownItems(const Hollowmere::IAPItemsEditor& catalogue, const ContentPlace& place) const {
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const StorePayout& payout = rewards[index];
        if (payout.type != StorePayoutType::Item) continue;
        const std::string& kind = payout.subtype;
        // Only the three known kinds are looked up; an item of another subtype passes. An unknown
        // id in the second payout is reported at "rewards[1].data".
        const bool unnamed =
            (kind == IAPExtensions::SUBTYPE_TIMEWARP && !catalogue.FindTimeWarp(payout.data)) ||
            (kind == IAPExtensions::SUBTYPE_PERMANENT_MULTIPLIER && !catalogue.FindBooster(payout.data)) ||
            (kind == IAPExtensions::SUBTYPE_ADS_SKIP_TICKET && !catalogue.FindAdsSkipTicket(payout.data));
        place.Require(!unnamed, fmt::format("rewards[{}].data", index), "names no item of the gem catalogue");
    }
}

}  // namespace Tarnvale::Tools::IAP
