#include "game/progression/journey/PlayerJourney.h"

#include "game/core/config/Configurations.h"
#include "game/core/root/AppState.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/FiniteSum.h"
#include "game/core/wallet/Inventory.h"

namespace Tarnvale::Hollowmere {

void PlayerJourney::Construct(AppState& appState, Inventory& inventory, TimeManager& timeManager) {
    this->appState = appState;
    this->inventory = inventory;
    this->timeManager = timeManager;
}

void PlayerJourney::Initialize() {
    state = appState->playerJourney;
    inventory->OnGive().Subscribe(UntilDestroyed(), [this](Transaction gain) { OnGive(gain); });
    inventory->OnSpend().Subscribe(UntilDestroyed(), [this](Transaction expense) { OnSpend(expense); });
    timeManager->OnTickEverySec().Subscribe(UntilDestroyed(), [this] { AddFinite(playTime(), 1); });
}

bool PlayerJourney::IsFTUE() const {
    return rebuildCount().Value() < Configurations::GameParameters().tutorial.milestoneHelperRebuildCount;
}

void PlayerJourney::OnGive(Transaction gain) {
    if (gain.type != TransactionType::Coins) return;
    AddFinite(lifetimeRevenue(), gain.amount);
    AddFinite(sessionRevenue(), gain.amount);
}

void PlayerJourney::OnSpend(Transaction expense) {
    if (expense.type == TransactionType::Heirloom) AddFinite(heirloomSpent(), expense.amount);
}

}  // namespace Tarnvale::Hollowmere
