#pragma once

#include <string_view>
#include <vector>

#include "game/features/shop/store/StoreItem.h"

namespace Tarnvale::Hollowmere::SpecialProducts {

using StoreItems = std::vector<Ref<Tools::IAP::StoreItem>>;

// The store sells a special offer under a product id that contains "special".
bool IsSpecial(std::string_view productId);
// The special products, in the store's order.
StoreItems SpecialItems(const StoreItems& items);
// The first of that exact id, or none.
Ref<Tools::IAP::StoreItem> SpecialOfferWithId(const StoreItems& items, std::string_view id);

}  // namespace Tarnvale::Hollowmere::SpecialProducts
