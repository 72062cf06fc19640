#pragma once

#include "game/core/wallet/Inventory.h"
#include "game/economy/upgrades/UpgradeCollection.h"
#include "game/ui/badges/BaseNotificationView.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// A badge that is on while the coins cover the first upgrade that a collection still has for sale.
class UpgradeNotificationView : public BaseNotificationView {
public:
    const UpgradeConfig* activeUpgrade = nullptr;
    Link<BoolVariable> unlockMenuUpgrade;

    void Construct(UpgradeCollection& upgradeCollection, Inventory& inventory, Heirlooms& rebuild);
    // Follows its sources until it is disabled.
    void Initialize();

    void UpdateNotification();

protected:
    virtual const UpgradeList& upgrades() const { return upgradeCollection->availableItems; }

private:
    void DetermineActiveUpgrade();
    void OnCoinsChanged() { UpdateView(); }
    void UpdateView();

    Ref<UpgradeCollection> upgradeCollection;
    Ref<Inventory> inventory;
    Ref<Heirlooms> rebuild;
    Scope disposables;
};

class MayorNotificationView : public UpgradeNotificationView {};

}  // namespace Tarnvale::Hollowmere::UI
