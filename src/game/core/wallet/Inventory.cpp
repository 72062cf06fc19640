/*
 * Changes the balances and items of the saved inventory state and tells listeners about it.
 * `Construct` and then `Initialize` must run first, since the other methods work on `state`. Coins
 * given and spent also run into two pools, which the one-second tick sends off and empties at
 * intervals.
 */
#include "game/core/wallet/Inventory.h"

#include <algorithm>

#include "game/core/events/GameEvents.h"
#include "game/core/settings/AdvertsOff.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/CoinPoolReport.h"
#include "game/core/wallet/FiniteSum.h"
#include "game/core/wallet/InventoryState.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {
namespace {

// 2.5 billion coins given add 2.5 to the pool.
constexpr double CoinsPerPoolUnit = 1e9;
constexpr int SecondsBetweenPoolReports = 150;

}  // namespace

void Inventory::Construct(AppState& appState) {
    this->appState = appState;
}

void Inventory::Initialize() {
    state = appState->inventory;
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDestroyed(), [this] { OnEverySec(); });
}

// Hands out the field itself. A change made through it reaches neither the coin pools nor `OnGive`
// and `OnSpend`.
Reactive<double>& Inventory::GetCurrency(TransactionType type) const {
    switch (type) {
        case TransactionType::Gems: return state->gems;
        case TransactionType::Heirloom: return state->freeHeirloom;
        case TransactionType::ClaimedHeirloom: return state->claimedHeirloom;
        case TransactionType::SkipAdsTicket: return state->skipAdsTicket;
        default: return state->coins;
    }
}

const Reactive<double>& Inventory::coinSourceGameplay() const {
    return state->coinSourceGameplay;
}

const Reactive<double>& Inventory::coinSinkGameplay() const {
    return state->coinSinkGameplay;
}

void Inventory::Give(TransactionType type, double amount) {
    AddFinite(GetCurrency(type), amount);
    if (type == TransactionType::Coins) AddFinite(state->coinSourceGameplay, amount / CoinsPerPoolUnit);
    // Sent after the balance has changed, so listeners read the new one.
    onGive.Emit({type, amount});
    if (type == TransactionType::Gems) GameEvents::Get().OnGemsChanged.Emit();
}

void Inventory::Spend(TransactionType type, double amount) {
    AddFinite(GetCurrency(type), -amount);
    if (type == TransactionType::Coins) AddFinite(state->coinSinkGameplay, amount / CoinsPerPoolUnit);
    onSpend.Emit({type, amount});
    if (type == TransactionType::Gems) GameEvents::Get().OnGemsChanged.Emit();
}

bool Inventory::CanSpend(TransactionType type, double amount) const {
    // A balance equal to the amount is enough.
    return GetCurrency(type).Value() >= amount;
}

void Inventory::TrySpend(TransactionType type, double amount) {
    // Does nothing and reports nothing when the balance is too small.
    if (CanSpend(type, amount)) Spend(type, amount);
}

void Inventory::GiveItem(std::string id) {
    state->itemsInventory.push_back(std::move(id));
    // The item list is a plain vector, so this event is what makes the state tracker save it.
    GameEvents::Get().OnInventoryChanged.Emit();
}

int Inventory::GetItemCount(std::string_view id) const {
    // An id is in the list once for each item held, so duplicates count.
    return static_cast<int>(std::ranges::count(state->itemsInventory, id));
}

void Inventory::SpentItem(std::string_view id) {
    // Takes out one item only: of three with this id, two stay. An id that is not held changes
    // nothing and sends no event.
    const auto item = std::ranges::find(state->itemsInventory, id);
    if (item == state->itemsInventory.end()) return;
    state->itemsInventory.erase(item);
    GameEvents::Get().OnInventoryChanged.Emit();
}

bool Inventory::CanUseSkipAds() const {
    return skipAdsTicket().Value() > 0 && !AdvertsOff::Now();
}

bool Inventory::TryUseSkipAds() {
    if (!CanUseSkipAds()) return false;
    // Goes straight to the balance, so `OnSpend` does not fire for a ticket.
    AddFinite(skipAdsTicket(), -1);
    return true;
}

void Inventory::Rebuild() {
    state->InitValues();
}

void Inventory::OnEverySec() {
    // Reports at the 150th tick, the 300th and so on, counted from the creation of this component.
    if (++counter % SecondsBetweenPoolReports == 0) ReportCoinPools();
}

void Inventory::ReportCoinPools() {
    CoinPoolReport::Send(state->coinSourceGameplay.Value(), state->coinSinkGameplay.Value());
    // Emptied after the report, so that the next one holds only what came since.
    state->coinSourceGameplay.Set(0);
    state->coinSinkGameplay.Set(0);
}

}  // namespace Tarnvale::Hollowmere
