#pragma once

#include <string>
#include <vector>

#include "game/features/shop/store/StoreItemConfig.h"

namespace Tarnvale::Hollowmere {

// The store payouts that grant the option.
inline const std::string SUBTYPE_NO_ADS_LIMITED = "No Ads Limited";
inline const std::string SUBTYPE_NO_ADS_PERMANENT = "No Ads Permanent";

struct GameParameters;

// Refuses tuning whose no-adverts products are missing from the store's catalogue, or grant something else.
void CheckNoAdsProducts(const GameParameters& tuning, const std::vector<Tools::IAP::StoreItemConfig>& products);

// The product of that id, or null.
const Tools::IAP::StoreItemConfig* FindProduct(const std::vector<Tools::IAP::StoreItemConfig>& products,
                                               std::string_view productId);

}  // namespace Tarnvale::Hollowmere
