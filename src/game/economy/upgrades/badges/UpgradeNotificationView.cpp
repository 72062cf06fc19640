/*
 * Picks the first available upgrade and compares its price with the coins. Purchases and rebuilds
 * can change which upgrade is first, so they go through UpdateNotification; a change of coins only
 * repeats the comparison. A cheaper upgrade further down does not light the badge.
 */
#include "game/economy/upgrades/badges/UpgradeNotificationView.h"

#include "game/core/Heirlooms.h"

namespace Tarnvale::Hollowmere::UI {

void UpgradeNotificationView::Construct(UpgradeCollection& upgradeCollection, Inventory& inventory,
                                        Heirlooms& rebuild) {
    this->upgradeCollection = upgradeCollection;
    this->inventory = inventory;
    this->rebuild = rebuild;
}

void UpgradeNotificationView::Initialize() {
    // Chosen before subscribing, since OnCoinsChanged relies on activeUpgrade and does not choose
    // it.
    DetermineActiveUpgrade();
    const Lifetime following = disposables.Begin(UntilDisabled());
    upgradeCollection->OnPurchased().Subscribe(following, [this] { UpdateNotification(); });
    rebuild->OnRebuild().Subscribe(following, [this] { UpdateNotification(); });
    inventory->coins().Subscribe(following, [this] { OnCoinsChanged(); });
}

void UpgradeNotificationView::UpdateNotification() {
    DetermineActiveUpgrade();
    UpdateView();
}

void UpgradeNotificationView::DetermineActiveUpgrade() {
    activeUpgrade = upgrades().empty() ? nullptr : upgrades().front();
}

void UpgradeNotificationView::UpdateView() {
    if (!activeUpgrade) return SetActiveItem(false);
    // Coins equal to the price are enough: at a price of 100, 100 lights the badge and 99 does
    // not. While unlockMenuUpgrade is false, the badge stays as it was.
    if (unlockMenuUpgrade->Value()) SetActiveItem(inventory->coins().Value() >= activeUpgrade->UpgradeCost());
}

}  // namespace Tarnvale::Hollowmere::UI
