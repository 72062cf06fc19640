#pragma once

#include "game/core/save/SingleValueTracker.h"

namespace Tarnvale::Hollowmere {

// What the wallet holds.
struct InventoryState : DataState<InventoryState> {
    Reactive<double> coins;
    Reactive<double> gems;
    Reactive<double> claimedHeirloom;  // all that rebuilds have credited
    Reactive<double> freeHeirloom;     // those of them not spent
    Reactive<double> skipAdsTicket;
    // Billions of coins given and spent since the last report to analytics.
    Reactive<double> coinSourceGameplay;
    Reactive<double> coinSinkGameplay;
    std::vector<std::string> itemsInventory;  // an id for each item held

    void InitValues() override;
    void Fields(FieldList& f) override;
};

// Stores the record as JSON, for the sake of its items, and each balance as a single value, which wins over the JSON.
class InventoryStateTracker : public SingleValueTracker<InventoryState> {
public:
    void SaveAll() override;

private:
    std::vector<SingleValue> SingleValues() const override;
    void LoadState() override;
    void OnEnabled() override;
    void ResetNegativeBalances();
};

}  // namespace Tarnvale::Hollowmere
