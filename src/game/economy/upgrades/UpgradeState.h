#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/Subject.h"
#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// The ids of the purchased upgrades of all kinds, in order of purchase.
struct UpgradeState : DataState<UpgradeState> {
    std::vector<std::string> purchasedItems;

    bool IsPurchased(std::string_view id) const;
    void Purchase(std::string id);
    // After every change of the list.
    Stream<> OnItemPurchased() const { return onItemPurchased; }

    void InitValues() override;
    void Fields(FieldList& f) override;

private:
    Subject<> onItemPurchased;
};

class UpgradeStateTracker : public BaseStateTracker<UpgradeState> {
    void SubscribeDataStream() override;
};

}  // namespace Tarnvale::Hollowmere
