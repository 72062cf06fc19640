#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentPlace.h"
#include "engine/assets/Fields.h"
#include "game/features/shop/store/StoreItemConfig.h"

namespace Tarnvale::Hollowmere {

// A store product sold at a discount for a while, once in the game's life.
struct SpecialOfferConfig {
    std::string id;  // also the key of its saved record
    std::string offerName;
    std::string offerDescription;
    std::string offerBanner;    // the resource path of a picture
    int offerDuration = 1;      // hours
    int discount = 50;          // percent, as the card shows it
    std::string referenceItem;  // the product whose price is shown as the one before the discount
    std::string realItem;       // the product that is sold

    void Fields(FieldList& f) {
        f("id", id);
        f("offerName", offerName);
        f("offerDescription", offerDescription);
        f("offerBanner", offerBanner);
        f("offerDuration", offerDuration);
        f("discount", discount);
        f("referenceItem", referenceItem);
        f("realItem", realItem);
    }

    void Validate(const ContentPlace& place) const;
};

// The offers, data/SpecialOfferEditor.json.
struct SpecialOfferEditor {
    // Those that the game itself shows, at the tenth district's purchase.
    static inline const std::vector<std::string> SHOWN_BY_THE_GAME = {"special_offer_001", "special_offer_002"};

    std::vector<SpecialOfferConfig> data;

    static const SpecialOfferEditor& Instance();

    void Fields(FieldList& f) { f("data", data); }

    // Refuses repeated ids, a missing offer of the game's own, and a product that the store does not sell as a
    // special one.
    void Check(const std::vector<Tools::IAP::StoreItemConfig>& products) const;

    const SpecialOfferConfig* Find(std::string_view id) const;
};

// Makes the editor's check one of the content's (`ContentChecks`).
void RegisterSpecialOfferContent();

}  // namespace Tarnvale::Hollowmere
