/*
 * Makes its rows once in Construct, then fills them in Initialize and again after every purchase.
 * Construct must therefore run first; Initialize also starts the quick-buy row and the badge for
 * the time the view is enabled.
 */
#include "game/economy/upgrades/menus/UpgradeMenuView.h"

#include "engine/scene/Templates.h"

namespace Tarnvale::Hollowmere::UI {

void UpgradeMenuView::Construct(UpgradeCollection& collection, Inventory& inventory, Heirlooms& rebuild) {
    renovation = collection;
    for (int count = 0; count < maxItemsDisplay; ++count) {
        itemList.emplace_back(Templates::Create(itemTemplate, *itemsParent).Get<BaseUpgradeCollectionItemView>());
    }
    quickBuy->Construct(*collection.quickBuy);
    notification->Construct(collection, inventory, rebuild);
}

void UpgradeMenuView::Initialize() {
    RefreshItems();
    renovation->OnPurchased().Subscribe(UntilDisabled(), [this](const UpgradeList& bought) {
        CelebratePurchase(itemList, bought);
        RefreshItems();
    });
    quickBuy->Initialize(UntilDisabled());
    notification->Initialize();
}

void UpgradeMenuView::RefreshItems() {
    // Asks for as many upgrades as Construct made rows, so `maxItemsDisplay` should not change in
    // between.
    FillRows(itemList, renovation->GetAvailableUpgrades(maxItemsDisplay), disposables.Begin(UntilDisabled()),
             onClicked);
}

}  // namespace Tarnvale::Hollowmere::UI
