/*
 * Sells configured rows: items holds them all, and availableItems is derived from it and the saved
 * ids. Construct must come before Initialize, which builds the lists, gives lasting benefits again
 * and starts quick-buy last, since that reads the lists. Buying and reloading both end in Grant,
 * which gives the benefits, refreshes availableItems and only then emits, so that listeners see
 * the new state.
 */
#include "game/economy/upgrades/UpgradeCollection.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "game/core/config/GameParameters.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/BenefitManager.h"
#include "game/economy/upgrades/UpgradeState.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

template <class Row>
UpgradeList RowsOf() {
    UpgradeList rows;
    // Bound by reference, because the list keeps the row's own address and TryPay looks upgrades
    // up by address, not by id.
    for (const Row& row : Configurations::GetArray<Row>()) rows.push_back(&row);
    return rows;
}

}  // namespace

void UpgradeCollection::Construct(AppState& appState, BenefitManager& benefitManager, Heirlooms& rebuild) {
    this->appState = appState;
    this->benefitManager = benefitManager;
    quickBuy->Construct(*this, rebuild);
}

void UpgradeCollection::Initialize() {
    state = appState->upgrade;
    items = ConfiguredItems();
    UpdateAvailableItems();
    ReapplyPurchases();
    quickBuy->Initialize();
}

// Takes the list by value: spending makes quick-buy work out its own anew.
void UpgradeCollection::Purchase(UpgradeList upgrades) {
    UpgradeList paid;
    for (const UpgradeConfig* upgrade : upgrades) {
        // An upgrade that is too dear is passed over and does not end the batch: a balance of 50
        // against prices 30, 40 and 20 buys the first and the third.
        if (TryPay(*upgrade)) paid.push_back(upgrade);
    }
    Grant(paid);
}

bool UpgradeCollection::TryPay(const UpgradeConfig& upgrade) {
    Inventory& wallet = Blackboard::Inventory();
    // availableItems is refreshed only in Grant, after the whole batch, so an upgrade listed twice
    // is still in it the second time. IsPurchased reads the saved ids and stops the second
    // payment.
    const bool isForSale = std::ranges::find(availableItems, &upgrade) != availableItems.end() && !IsPurchased(upgrade);
    if (!isForSale || !wallet.CanSpend(upgrade.CostType(), upgrade.UpgradeCost())) return false;
    wallet.TrySpend(upgrade.CostType(), upgrade.UpgradeCost());
    // Recorded at once rather than in Grant, so that the next upgrade of the batch is checked
    // against it.
    state->Purchase(upgrade.Id);
    return true;
}

// Currency stays in the wallet, so it is not paid again.
void UpgradeCollection::ReapplyPurchases() {
    UpgradeList lasting;
    for (const UpgradeConfig* upgrade : items) {
        if (IsPurchased(*upgrade) && !IsCurrencyType(upgrade->benefitType)) lasting.push_back(upgrade);
    }
    Grant(lasting);
}

void UpgradeCollection::Grant(const UpgradeList& upgrades) {
    for (const UpgradeConfig* upgrade : upgrades) benefitManager->GiveBenefit(upgrade->benefit());
    UpdateAvailableItems();
    onPurchased.Emit(upgrades);
}

void UpgradeCollection::UpdateAvailableItems() {
    availableItems = items;
    std::erase_if(availableItems, [this](const UpgradeConfig* upgrade) { return IsPurchased(*upgrade); });
}

bool UpgradeCollection::IsPurchased(const UpgradeConfig& upgrade) const {
    return state->IsPurchased(upgrade.Id);
}

const std::vector<std::string>& UpgradeCollection::PurchasedItems() const {
    return state->purchasedItems;
}

UpgradeList UpgradeCollection::GetAvailableUpgrades(int maxCount) const {
    // Asking for 5 when 3 are left gives 3, and a negative count gives none.
    const int count = std::clamp(maxCount, 0, static_cast<int>(availableItems.size()));
    return {availableItems.begin(), availableItems.begin() + count};
}

const UpgradeConfig& UpgradeCollection::GetUpgrade(std::string_view id) const {
    // Searches items rather than availableItems, so a purchased upgrade is found as well.
    const auto found = std::ranges::find(items, id, &UpgradeConfig::Id);
    if (found == items.end()) throw std::out_of_range(fmt::format("There is no upgrade \"{}\"", id));
    return **found;
}

UpgradeList RenovationCollection::ConfiguredItems() const {
    return RowsOf<RenovationConfig>();
}

UpgradeList MayorCollection::ConfiguredItems() const {
    return RowsOf<MayorConfig>();
}

UpgradeList HeirloomUpgradeCollection::ConfiguredItems() const {
    return RowsOf<HeirloomUpgradeConfig>();
}

double HeirloomUpgradeCollection::safeUpgradeLimit() const {
    // The setting works as a fraction, whatever its name says: 0.05 with 2000 claimed heirlooms
    // gives a limit of 100.
    return Blackboard::GameParameters().upgrades.heirloomUpgradeLimitPercentage *
           Blackboard::Inventory().claimedHeirloom().Value();
}

}  // namespace Tarnvale::Hollowmere
