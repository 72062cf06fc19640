/*
 * Tells which upgrades can be bought from the upgrade panel, and makes the next tap towards a
 * chosen one. BuyInPanel keeps no state: it is called again turn after turn, and each call looks
 * at the panel afresh to open the tab, change the page or buy.
 */
#include "apps/brindlemark-play/autoplay/UpgradeErrand.h"

#include <algorithm>
#include "game/economy/upgrades/menus/UpgradeMenu.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

constexpr int RowsInSight = 5;

bool BuyFromList(Hand& hand, const RenovationView& list, const UpgradeConfig& upgrade) {
    const UpgradeList& bundle = list.quickBuyView->Offer().quickBuyItems;
    // The bundle and the rows are searched by address, so `upgrade` must be the very object they
    // point to; an equal copy would never be found.
    const bool isInBundle = std::ranges::count(bundle, &upgrade) > 0;
    if (isInBundle && hand.Press(*list.quickBuyView->upgradeButton)) return true;

    const auto row = std::ranges::find(list.items, &upgrade, [](const auto& item) { return item->upgrade; });
    // Reached also when the upgrade is in the bundle but quick-buy could not be pressed.
    return row != list.items.end() && hand.Press(*(*row)->upgradeButton);
}

}  // namespace

UpgradeList UpgradesOnOffer(const UpgradeCollection& collection) {
    const bool isHeirloom = collection.transactionType() == TransactionType::Heirloom;
    const bool isPageOpen =
        SharedAssets::Flag(isHeirloom ? "unlockUpgradeHeirloom" : "unlockUpgradeRenovation").Value();
    if (!isPageOpen || !Hand::IsUnlocked(Hand::Tab::UpgradesTab)) return {};
    return collection.GetAvailableUpgrades(RowsInSight);
}

bool BuyInPanel(Hand& hand, const UpgradeConfig& upgrade) {
    if (!UpgradeMenu::IsOpen()) return hand.Focus(Hand::Tab::UpgradesTab);

    const UpgradeMenu& panel = *UpgradeMenu::Instance();
    const bool isHeirloom = upgrade.CostType() == TransactionType::Heirloom;
    const RenovationView& list = isHeirloom ? *panel.heirloomCollectionView : *panel.renovationView;
    if (list.IsRunning()) return BuyFromList(hand, list, upgrade);

    const int page = isHeirloom ? UpgradeMenu::HeirloomPage : UpgradeMenu::RenovationPage;
    return hand.Press(*panel.tabbedSelectionView->items.at(page)->button);
}

}  // namespace Tarnvale::Play
