#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentPlace.h"
#include "engine/assets/Fields.h"
#include "engine/base/EnumNames.h"

namespace Tarnvale::Hollowmere {
struct IAPItemsEditor;
}

namespace Tarnvale::Tools::IAP {

enum class StorePayoutType { Other, Currency, Item, Resource };
ENUM_NAMES(StorePayoutType, Other, Currency, Item, Resource);

// One thing that a store product grants.
struct StorePayout {
    StorePayoutType type = StorePayoutType::Other;
    std::string subtype;  // one of the `IAPExtensions::SUBTYPE_` names, or of the kind Other one that a feature grants
    double quantity = 0;
    std::string data;  // for an item, its id in the gem catalogue

    void Fields(FieldList& f) {
        f("type", type);
        f("subtype", subtype);
        f("quantity", quantity);
        f("data", data);
    }
};

// A product bought with money, a row of data/IAPItems/.
struct StoreItemConfig {
    std::string iapProductId;
    std::string defaultLocalizedPrice;  // until the store tells its own
    std::string portrait;               // the resource path of a picture
    std::vector<StorePayout> rewards;

    void Fields(FieldList& f) {
        f("iapProductId", iapProductId);
        f("defaultLocalizedPrice", defaultLocalizedPrice);
        f("portrait", portrait);
        f("rewards", rewards);
    }

    // Refuses a product that grants nothing.
    void Validate(const ContentPlace& place) const;
    // Refuses an item payout that names no item of the gem catalogue.
    void RequireKnownItems(const Hollowmere::IAPItemsEditor& catalogue, const ContentPlace& place) const;
};

}  // namespace Tarnvale::Tools::IAP
