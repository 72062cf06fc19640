/*
 * Works out what one press buys and its price, in two ways. Renovations follow the balance: the
 * list is redone when the balance passes a stored total, after a purchase and after a rebuild.
 * Heirloom upgrades take a run fixed by safeUpgradeLimit at the start and at each rebuild,
 * whatever the balance. PurchaseAll hands the list to the collection, whose OnPurchased leads back
 * to a new calculation.
 */
#include "game/economy/upgrades/QuickBuyUpgrade.h"

#include "game/core/Heirlooms.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/upgrades/UpgradeCollection.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void QuickBuyUpgrade::Construct(UpgradeCollection& collection, Heirlooms& rebuild) {
    this->collection = collection;
    this->rebuild = rebuild;
}

// Payment goes by each row's CostType, so that has to match the collection's transactionType for
// the list to fit the wallet.
const Reactive<double>& QuickBuyUpgrade::currency() const {
    return Blackboard::Inventory().GetCurrency(collection->transactionType());
}

const UpgradeList& QuickBuyUpgrade::availableUpgrades() const {
    return collection->availableItems;
}

void QuickBuyUpgrade::PurchaseAll() {
    collection->Purchase(quickBuyItems);
}

void QuickBuyRenovation::Initialize() {
    const Lifetime following = disposables.Begin(UntilDestroyed());
    currency().Subscribe(following, [this](double balance) { OnCurrencyChanged(balance); });
    collection->OnPurchased().Subscribe(following, [this] { CalculateQuickBuy(); });
    rebuild->OnRebuild().Subscribe(following, [this] { CalculateQuickBuy(); });
    CalculateQuickBuy();
}

void QuickBuyRenovation::CalculateQuickBuy() {
    const double balance = currency().Value();
    totalCost = 0;
    totalCostWithNext = 0;
    quickBuyItems.clear();
    for (const UpgradeConfig* upgrade : availableUpgrades()) {
        totalCostWithNext = totalCost + upgrade->UpgradeCost();
        // With costs 10, 20 and 40, a balance of 35 takes the first two and leaves totalCost 30
        // and totalCostWithNext 70. A balance of 5 still takes the 10.
        if (!quickBuyItems.empty() && balance < totalCostWithNext) break;
        quickBuyItems.push_back(upgrade);
        totalCost = totalCostWithNext;
    }
    // Set last, so that whoever follows the cost finds the finished list.
    quickBuyCost.Set(totalCost);
}

void QuickBuyRenovation::OnCurrencyChanged(double balance) {
    const bool anotherFits = balance >= totalCostWithNext;
    // A lone first upgrade stays listed even below its price, hence the check of the size.
    const bool noLongerFits = quickBuyItems.size() > 1 && balance < totalCost;
    if (anotherFits || noLongerFits) CalculateQuickBuy();
}

void QuickBuyHeirloomUpgrade::Initialize() {
    DetermineSafeUpgrades();
    const Lifetime following = disposables.Begin(UntilDestroyed());
    rebuild->OnRebuild().Subscribe(following, [this] { OnRebuild(); });
    collection->OnPurchased().Subscribe(following, [this] { CalculateQuickBuy(); });
    CalculateQuickBuy();
}

void QuickBuyHeirloomUpgrade::DetermineSafeUpgrades() {
    const double limit = dynamic_cast<const HeirloomUpgradeCollection&>(*collection).safeUpgradeLimit();
    double total = 0;
    safeUpgrades.clear();
    for (const UpgradeConfig* upgrade : collection->items) {
        // Purchased upgrades count too, so buying lets no later ones in. With a limit of 100 and
        // costs 30, 50 and 40, the totals 30, 80 and 120 keep the first two.
        total += upgrade->UpgradeCost();
        if (total > limit) break;
        safeUpgrades.push_back(upgrade);
    }
}

void QuickBuyHeirloomUpgrade::CalculateQuickBuy() {
    quickBuyItems.clear();
    quickBuyCost.Set(0);
    for (const UpgradeConfig* upgrade : safeUpgrades) {
        if (collection->IsPurchased(*upgrade)) continue;
        // Added before the cost is set, because HeirloomUpgradeNotificationView reads the list
        // when the cost changes.
        quickBuyItems.push_back(upgrade);
        quickBuyCost.Set(quickBuyCost.Value() + upgrade->UpgradeCost());
    }
}

void QuickBuyHeirloomUpgrade::OnRebuild() {
    DetermineSafeUpgrades();
    CalculateQuickBuy();
}

}  // namespace Tarnvale::Hollowmere
