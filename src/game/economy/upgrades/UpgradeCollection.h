#pragma once

#include <string_view>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/economy/upgrades/QuickBuyUpgrade.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere {

class AppState;
class BenefitManager;
struct UpgradeState;

// Sells the upgrades of one kind and grants their benefits.
class UpgradeCollection : public Component {
public:
    UpgradeList items;
    UpgradeList availableItems;  // those not purchased, in the same order
    Link<QuickBuyUpgrade> quickBuy;

    void Construct(AppState& appState, BenefitManager& benefitManager, Heirlooms& rebuild);
    void Initialize();
    void Rebuild() { UpdateAvailableItems(); }

    virtual TransactionType transactionType() const { return TransactionType::Coins; }

    // Buys, in order, each that is for sale and that the balance still covers.
    void Purchase(UpgradeList upgrades);
    void Purchase(const UpgradeConfig& upgrade) { Purchase(UpgradeList{&upgrade}); }
    // What each call of `Purchase` has granted, which may be nothing.
    Stream<UpgradeList> OnPurchased() const { return onPurchased; }

    bool IsPurchased(const UpgradeConfig& upgrade) const;
    const std::vector<std::string>& PurchasedItems() const;
    UpgradeList GetAvailableUpgrades(int maxCount) const;
    // Throws when there is none.
    const UpgradeConfig& GetUpgrade(std::string_view id) const;

private:
    virtual UpgradeList ConfiguredItems() const = 0;

    bool TryPay(const UpgradeConfig& upgrade);
    void ReapplyPurchases();
    void Grant(const UpgradeList& upgrades);
    void UpdateAvailableItems();

    Ref<UpgradeState> state;
    Ref<AppState> appState;
    Ref<BenefitManager> benefitManager;
    Subject<UpgradeList> onPurchased;
};

class RenovationCollection : public UpgradeCollection {
    UpgradeList ConfiguredItems() const override;
};

class MayorCollection : public UpgradeCollection {
    UpgradeList ConfiguredItems() const override;
};

class HeirloomUpgradeCollection : public UpgradeCollection {
public:
    TransactionType transactionType() const override { return TransactionType::Heirloom; }

    // How many heirlooms quick-buy may spend in all: every one spent stops raising profit.
    double safeUpgradeLimit() const;

private:
    UpgradeList ConfiguredItems() const override;
};

}  // namespace Tarnvale::Hollowmere
