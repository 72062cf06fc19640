#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "game/core/wallet/Transaction.h"

namespace Tarnvale::Hollowmere {

// An item of the shop's catalogue.
// Its exact type decides what buying it does.
struct BaseIAPItems {
    virtual ~BaseIAPItems() = default;

    std::string id;
    std::string itemName;
    std::string itemDescription;
    std::string itemIcon;  // the resource path of a picture
    double price = 0;
    TransactionType currency = TransactionType::None;

    void Fields(FieldList& f) {
        f("id", id);
        f("itemName", itemName);
        f("itemDescription", itemDescription);
        f("itemIcon", itemIcon);
        f("price", price);
        f("currency", currency);
    }
};

// An item that pays hours of the kingdom's income at once.
struct TimeWarp : BaseIAPItems {
    int duration = 0;  // hours

    void Fields(FieldList& f) {
        BaseIAPItems::Fields(f);
        f("duration", duration);
    }
};

// An item that raises all profit for good.
struct PermanentMultiplier : BaseIAPItems {
    float multiplier = 0;

    void Fields(FieldList& f) {
        BaseIAPItems::Fields(f);
        f("multiplier", multiplier);
    }
};

// A pack of tickets, each of which stands in for one rewarded advert.
struct AdsSkipTicket : BaseIAPItems {
    int count = 0;

    void Fields(FieldList& f) {
        BaseIAPItems::Fields(f);
        f("count", count);
    }
};

}  // namespace Tarnvale::Hollowmere
