#pragma once

#include "game/core/save/BaseStateTracker.h"
#include "game/economy/catalogue/IAPItems.h"

namespace Tarnvale::Hollowmere {

// What the player has bought in the shop.
struct IAPItemsState : DataState<IAPItemsState> {
    std::vector<std::string> purchasedItems;  // an id for each purchase with gems
    std::vector<PermanentMultiplier> purchasedPermanentMultiplier;
    std::string firstPurchasedItem;  // the first store product; empty until there is one

    void InitValues() override;
    void Fields(FieldList& f) override;
    bool IsSound() const override;
};

class IAPItemsStateTracker : public BaseStateTracker<IAPItemsState> {
    void SubscribeDataStream() override;
};

}  // namespace Tarnvale::Hollowmere
