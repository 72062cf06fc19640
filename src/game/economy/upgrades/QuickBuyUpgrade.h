#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere {

class Heirlooms;
class UpgradeCollection;

// Keeps the list of upgrades that one press buys together, and its price.
class QuickBuyUpgrade : public Component {
public:
    Reactive<double> quickBuyCost;
    UpgradeList quickBuyItems;

    void Construct(UpgradeCollection& collection, Heirlooms& rebuild);
    virtual void Initialize() = 0;

    // The balance that pays for this kind.
    const Reactive<double>& currency() const;
    const UpgradeList& availableUpgrades() const;

    void PurchaseAll();

protected:
    Ref<UpgradeCollection> collection;
    Ref<Heirlooms> rebuild;
    Scope disposables;
};

// Takes the longest run of available upgrades that the balance pays for, but always the first.
class QuickBuyRenovation : public QuickBuyUpgrade {
public:
    void Initialize() override;

private:
    void CalculateQuickBuy();
    void OnCurrencyChanged(double balance);

    // Between these two balances the list stays the same.
    double totalCost = 0;
    double totalCostWithNext = 0;
};

// Takes what is still unbought of the run of upgrades whose total stays within the safe limit.
class QuickBuyHeirloomUpgrade : public QuickBuyUpgrade {
public:
    void Initialize() override;

private:
    void DetermineSafeUpgrades();
    void CalculateQuickBuy();
    void OnRebuild();

    UpgradeList safeUpgrades;
};

}  // namespace Tarnvale::Hollowmere
