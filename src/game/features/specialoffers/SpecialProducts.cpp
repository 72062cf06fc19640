/*
 * Picks out special offers by product id alone. The match is case-sensitive and may fall anywhere:
 * "gem_special_1" counts, "Special_1" does not.
 */
#include "game/features/specialoffers/SpecialProducts.h"

#include <algorithm>

namespace Tarnvale::Hollowmere::SpecialProducts {

using Tools::IAP::StoreItem;

bool IsSpecial(std::string_view productId) {
    return productId.find("special") != std::string_view::npos;
}

StoreItems SpecialItems(const StoreItems& items) {
    StoreItems offers;
    std::ranges::copy_if(items, std::back_inserter(offers),
                         [](const Ref<StoreItem>& item) { return IsSpecial(item->ProductId()); });
    return offers;
}

// Does not test IsSpecial itself; a caller that wants special products only passes the list from
// SpecialItems.
Ref<StoreItem> SpecialOfferWithId(const StoreItems& items, std::string_view id) {
    const auto found =
        std::ranges::find_if(items, [id](const Ref<StoreItem>& item) { return item->ProductId() == id; });
    return found == items.end() ? Ref<StoreItem>() : *found;
}

}  // namespace Tarnvale::Hollowmere::SpecialProducts
