/*
 * Keeps the purchased ids and announces each change after making it, so the tracker saves the new
 * list. InitValues announces too, which means a rebuild saves the empty list.
 */
#include "game/economy/upgrades/UpgradeState.h"

#include <algorithm>

namespace Tarnvale::Hollowmere {

bool UpgradeState::IsPurchased(std::string_view id) const {
    return std::ranges::find(purchasedItems, id) != purchasedItems.end();
}

void UpgradeState::Purchase(std::string id) {
    purchasedItems.push_back(std::move(id));
    onItemPurchased.Emit();
}

void UpgradeState::InitValues() {
    purchasedItems.clear();
    onItemPurchased.Emit();
}

void UpgradeState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("purchasedItems", purchasedItems);
}

void UpgradeStateTracker::SubscribeDataStream() {
    SaveToJsonOn(state->OnItemPurchased());
}

}  // namespace Tarnvale::Hollowmere
