#pragma once

#include "game/economy/upgrades/badges/UpgradeNotificationView.h"
#include "game/economy/upgrades/lists/UpgradeQuickBuyView.h"
#include "game/economy/upgrades/lists/UpgradeRowViews.h"

namespace Tarnvale::Hollowmere::UI {

// A list of upgrades that makes its own rows, with a quick-buy row and a badge.
class UpgradeMenuView : public Component {
public:
    int maxItemsDisplay = 0;
    Link<Object> itemsParent;
    Link<UpgradeQuickBuyView> quickBuy;
    Link<UpgradeNotificationView> notification;
    std::string itemTemplate;

    void Construct(UpgradeCollection& collection, Inventory& inventory, Heirlooms& rebuild);
    void Initialize();
    void RefreshItems();

    // The upgrade of each row whose button is pressed.
    Stream<const UpgradeConfig*> OnClicked() const { return onClicked; }

private:
    UpgradeRowViews itemList;
    Ref<UpgradeCollection> renovation;  // of whatever kind
    Subject<const UpgradeConfig*> onClicked;
    Scope disposables;
};

}  // namespace Tarnvale::Hollowmere::UI
