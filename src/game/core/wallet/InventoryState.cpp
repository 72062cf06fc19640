/*
 * Maps the wallet's state to its saved record and keeps both of its stored forms up to date. The
 * balances are stored twice, as single values and in the JSON, while the items are in the JSON
 * alone.
 */
#include "game/core/wallet/InventoryState.h"

#include "game/core/events/GameEvents.h"
#include "game/core/save/Persistence.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

// Sets the coins only; `Inventory::Rebuild` relies on the rest staying untouched.
void InventoryState::InitValues() {
    coins.Set(Configurations::GameParameters().inventory.startingCoin);
}

void InventoryState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("coins", coins);
    f("gems", gems);
    f("claimedHeirloom", claimedHeirloom);
    f("freeHeirloom", freeHeirloom);
    f("skipAdsTicket", skipAdsTicket);
    f("coinSourceGameplay", coinSourceGameplay);
    f("coinSinkGameplay", coinSinkGameplay);
    f("itemsInventory", itemsInventory);
}

void InventoryStateTracker::SaveAll() {
    SingleValueTracker::SaveAll();
    SaveToJson();
}

std::vector<SingleValue> InventoryStateTracker::SingleValues() const {
    return {{"coins", state->coins},
            {"gems", state->gems},
            {"claimedHeirloom", state->claimedHeirloom},
            {"freeHeirloom", state->freeHeirloom},
            {"skipAdsTicket", state->skipAdsTicket},
            {"coinSinkGameplay", state->coinSinkGameplay},
            {"coinSourceGameplay", state->coinSourceGameplay}};
}

void InventoryStateTracker::LoadState() {
    // Read first, so that the single values loaded at the end can replace its balances.
    LoadFromJson();
    ResetNegativeBalances();
    SingleValueTracker::LoadState();
}

void InventoryStateTracker::OnEnabled() {
    // The items are not reactive, so their changes are known only by this event.
    GameEvents::Get().OnInventoryChanged.Subscribe(UntilDisabled(), [this] { SaveToJson(); });
}

// One by one, so that a bad balance does not cost the player the items.
void InventoryStateTracker::ResetNegativeBalances() {
    // Coins come before the loop because they go back to the starting amount, while the others go
    // to 0: coins of -5 become the starting coins, gems of -3 become 0.
    if (state->coins.Value() < 0) {
        Persistence::ReportDamage(Key(), "coins is negative");
        state->InitValues();
    }
    // The list covers the two coin pools as well as the balances.
    for (const auto& [name, balance] : SingleValues()) {
        if (balance.Value() >= 0) continue;
        Persistence::ReportDamage(Key(), fmt::format("{} is negative", name));
        balance.Set(0);
    }
}

}  // namespace Tarnvale::Hollowmere
