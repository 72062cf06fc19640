#pragma once

#include "engine/ui/ScrollView.h"
#include "game/economy/upgrades/UpgradeCollection.h"
#include "game/economy/upgrades/lists/UpgradeQuickBuyView.h"
#include "game/economy/upgrades/lists/UpgradeRowViews.h"

namespace Tarnvale::Hollowmere::UI {

// A scrolling list of a collection's upgrades, under its quick-buy row.
class BaseUpgradeCollectionView : public Component {
public:
    int maxItemsDisplay = 0;
    // How far below the top of this object the scroll area begins.
    float heightWithoutQuickBuy = 0;
    float heightWithQuickBuy = 0;
    Link<UpgradeQuickBuyView> quickBuyView;
    Link<ScrollView> scrollRect;
    UpgradeRowViews items;  // at least `maxItemsDisplay`

    void Construct(UpgradeCollection& upgradeCollection);
    virtual void Initialize();

    void UnlockQuickbuy(bool unlocked);
    void RefreshItems();

    // The upgrade of each row whose button is pressed.
    Stream<const UpgradeConfig*> OnClicked() const { return onClicked; }

protected:
    virtual UpgradeList UpgradesToDisplay() const { return upgradeCollection->GetAvailableUpgrades(maxItemsDisplay); }

    Ref<UpgradeCollection> upgradeCollection;

private:
    Subject<const UpgradeConfig*> onClicked;
    Scope disposables;
};

}  // namespace Tarnvale::Hollowmere::UI
