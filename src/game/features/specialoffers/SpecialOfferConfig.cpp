/*
 * Validates the offers' configuration and looks offers up by id. Validate judges one offer by
 * itself, while Check compares the whole list with the store's products and with the ids the game
 * shows. Both report through ContentPlace, naming the field at fault.
 */
#include "game/features/specialoffers/SpecialOfferConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/assets/Content.h"
#include "game/features/noads/NoAdsProducts.h"
#include "game/features/specialoffers/SpecialProducts.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void SpecialOfferConfig::Validate(const ContentPlace& place) const {
    place.Require(!id.empty(), "id", "is empty");
    place.Require(offerDuration > 0, "offerDuration", "must be at least an hour");
    place.Require(discount > 0 && discount < 100, "discount", "must lie between 0 and 100 percent");
}

const SpecialOfferEditor& SpecialOfferEditor::Instance() {
    return Configurations::Record<SpecialOfferEditor>();
}

void SpecialOfferEditor::Check(const std::vector<Tools::IAP::StoreItemConfig>& products) const {
    ContentPlace place = Content::PlaceOfRecord("SpecialOfferEditor");
    std::set<std::string> ids;
    for (std::size_t index = 0; index < data.size(); ++index) {
        const SpecialOfferConfig& offer = data[index];
        // insert answers false in second when the id is already in the set, so the later of two
        // equal ids is the one reported.
        place.Require(ids.insert(offer.id).second, fmt::format("data[{}].id", index), "repeats an offer's id");
        for (const auto& [field, productId] :
             {std::pair{"referenceItem", &offer.referenceItem}, std::pair{"realItem", &offer.realItem}}) {
            // Being in the product list is not enough: the offer's card searches only among items
            // whose id passes IsSpecial, and would find nothing otherwise.
            const bool sold = FindProduct(products, *productId) && SpecialProducts::IsSpecial(*productId);
            place.Require(sold, fmt::format("data[{}].{}", index, field),
                          fmt::format("names no special product of data/IAPItems: \"{}\"", *productId));
        }
    }
    for (const std::string& id : SHOWN_BY_THE_GAME) {
        place.Require(ids.contains(id), "data", fmt::format("lacks the offer \"{}\", which the game shows", id));
    }
}

const SpecialOfferConfig* SpecialOfferEditor::Find(std::string_view id) const {
    const auto found = std::ranges::find(data, id, &SpecialOfferConfig::id);
    // The pointer leads into data and holds only while that vector is unchanged.
    return found == data.end() ? nullptr : &*found;
}

}  // namespace Tarnvale::Hollowmere
