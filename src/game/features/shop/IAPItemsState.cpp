/*
 * Resets, serialises and checks the record of shop purchases, and has it saved whenever
 * PurchaseSuccess is emitted.
 */
#include "game/features/shop/IAPItemsState.h"

#include <algorithm>

#include "game/core/events/GameEvents.h"

namespace Tarnvale::Hollowmere {

void IAPItemsState::InitValues() {
    purchasedItems.clear();
    purchasedPermanentMultiplier.clear();
    firstPurchasedItem.clear();
}

void IAPItemsState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("purchasedItems", purchasedItems);
    f("purchasedPermanentMultiplier", purchasedPermanentMultiplier);
    f("firstPurchasedItem", firstPurchasedItem);
}

// One negative multiplier makes the state unsound, since it would lower the sum that
// ApplyItemsMultiplier builds; zero and an empty list pass.
bool IAPItemsState::IsSound() const {
    return std::ranges::all_of(purchasedPermanentMultiplier, [](const auto& item) { return item.multiplier >= 0; });
}

void IAPItemsStateTracker::SubscribeDataStream() {
    SaveToJsonOn(GameEvents::Get().PurchaseSuccess);
}

}  // namespace Tarnvale::Hollowmere
