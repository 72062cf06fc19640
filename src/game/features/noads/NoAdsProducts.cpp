/*
 * Checks that the two product ids in the tuning name store products which really grant the
 * no-adverts option. Registration only hands over a check; the tuning and the catalogue are read
 * when that check runs. Each id goes through the same helper, which asks first for the product and
 * then for a payout with the expected subtype, the same subtype under which NoAdsManager registers
 * its grant.
 */
#include "game/features/noads/NoAdsProducts.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Content.h"
#include "game/core/config/ContentChecks.h"
#include "game/core/config/GameParameters.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

void RequireGrant(const std::vector<Tools::IAP::StoreItemConfig>& products, const std::string& productId,
                  const std::string& subtype, std::string_view field) {
    const ContentPlace place = Content::PlaceOfRecord("GameParameters");
    const Tools::IAP::StoreItemConfig* product = FindProduct(products, productId);
    // Must come before the payouts are looked at, since the next step dereferences the product.
    place.Require(product, field, fmt::format("names no product of data/IAPItems: \"{}\"", productId));
    // One matching payout is enough, and the product may hold others beside it. Both the type and
    // the exact subtype text have to agree.
    const bool grants = std::ranges::any_of(product->rewards, [&](const Tools::IAP::StorePayout& payout) {
        return payout.type == Tools::IAP::StorePayoutType::Other && payout.subtype == subtype;
    });
    place.Require(grants, field, fmt::format("names a product without the payout \"{}\"", subtype));
}

}  // namespace

const Tools::IAP::StoreItemConfig* FindProduct(const std::vector<Tools::IAP::StoreItemConfig>& products,
                                               std::string_view productId) {
    // The first match wins if an id occurs twice. The pointer leads into the caller's vector, so
    // it lasts no longer than that vector's elements stay in place.
    const auto found = std::ranges::find(products, productId, &Tools::IAP::StoreItemConfig::iapProductId);
    return found == products.end() ? nullptr : &*found;
}

void CheckNoAdsProducts(const GameParameters& tuning, const std::vector<Tools::IAP::StoreItemConfig>& products) {
    using namespace Tools::IAP::IAPExtensions;
    RequireGrant(products, tuning.noAdsSettings.limitedProductId, SUBTYPE_NO_ADS_LIMITED,
                 "noAdsSettings.limitedProductId");
    RequireGrant(products, tuning.noAdsSettings.permanentProductId, SUBTYPE_NO_ADS_PERMANENT,
                 "noAdsSettings.permanentProductId");
}

void RegisterNoAdsContent() {
    ContentChecks::Register("no adverts", [] {
        CheckNoAdsProducts(Configurations::GameParameters(),
                           Configurations::Record<std::vector<Tools::IAP::StoreItemConfig>>());
    });
}

}  // namespace Tarnvale::Hollowmere
