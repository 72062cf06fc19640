/*
 * Looks up shop items by id and checks the three item lists of the catalogue. The finders share
 * FindFirst and the checks share RequireSound, both templates, since the lists hold different item
 * types with a common base.
 */
#include "game/economy/catalogue/IAPItemsEditor.h"

#include <algorithm>

#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

template <class Item>
const Item* FindFirst(const std::vector<Item>& items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    // The pointer leads into the vector itself, so it holds only while the list stays unchanged.
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
void RequireSound(const std::vector<Item>& items, std::string_view list, const ContentPlace& place) {
    for (const Item& item : items) {
        // Names the item in the report, as in "boosterItems.double". An item without an id is
        // reported under the list alone.
        const std::string field = fmt::format("{}.{}", list, item.id);
        place.Require(!item.id.empty(), list, "has an item without an id");
        // A price of 0 is allowed.
        place.Require(item.price >= 0, field, "has a negative price");
        // None is the default, so an item that was never given a currency is caught here.
        place.Require(item.currency != TransactionType::None, field, "has no currency");
    }
}

}  // namespace

const IAPItemsEditor& IAPItemsEditor::Instance() {
    return Configurations::Record<IAPItemsEditor>();
}

const TimeWarp* IAPItemsEditor::FindTimeWarp(std::string_view id) const {
    return FindFirst(timeWarpItems, id);
}

const PermanentMultiplier* IAPItemsEditor::FindBooster(std::string_view id) const {
    return FindFirst(boosterItems, id);
}

const AdsSkipTicket* IAPItemsEditor::FindAdsSkipTicket(std::string_view id) const {
    return FindFirst(adsSkipTickets, id);
}

void IAPItemsEditor::Fields(FieldList& f) {
    f("timeWarpItems", timeWarpItems);
    f("boosterItems", boosterItems);
    f("adsSkipTickets", adsSkipTickets);
    f("rebuildNoResetPrice", rebuildNoResetPrice);
}

void IAPItemsEditor::Validate(const ContentPlace& place) const {
    RequireSound(timeWarpItems, "timeWarpItems", place);
    RequireSound(boosterItems, "boosterItems", place);
    RequireSound(adsSkipTickets, "adsSkipTickets", place);
}

}  // namespace Tarnvale::Hollowmere
