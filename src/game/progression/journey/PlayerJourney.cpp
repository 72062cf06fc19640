/*
 * Gathers the player's statistics by listening to the inventory, rebuilds, districts, milestones
 * and the clock, and writes them into the state held by AppState. Construct stores the sources and
 * Initialize subscribes to them, so they run in that order. Coins received raise both revenues;
 * spending coins lowers neither, which is why chapter thresholds can be measured against lifetime
 * revenue.
 */
#include "game/progression/journey/PlayerJourney.h"

#include "game/core/time/TimeManager.h"
#include "game/core/wallet/FiniteSum.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void PlayerJourney::Construct(AppState& appState, Inventory& inventory, Rebuild& rebuild,
                              DistrictManager& districtManager, MilestoneManager& milestoneManager,
                              TimeManager& timeManager) {
    this->appState = appState;
    this->inventory = inventory;
    this->rebuild = rebuild;
    this->districtManager = districtManager;
    this->milestoneManager = milestoneManager;
    this->timeManager = timeManager;
}

void PlayerJourney::Initialize() {
    // This comes first, since every handler below writes through the state.
    state = appState->playerJourney;
    inventory->OnGive().Subscribe(UntilDestroyed(), [this](Transaction gain) { OnGive(gain); });
    inventory->OnSpend().Subscribe(UntilDestroyed(), [this](Transaction expense) { OnSpend(expense); });
    rebuild->OnRebuild().Subscribe(UntilDestroyed(), [this](bool isWithReset) { OnRebuild(isWithReset); });
    districtManager->OnTotalLevelChanged().Subscribe(UntilDestroyed(),
                                                     [this](int total) { totalDistrictLevel().Set(total); });
    milestoneManager->OnMilestoneLevelChanged().Subscribe(UntilDestroyed(),
                                                          [this](int total) { totalMilestoneLevel().Set(total); });
    timeManager->OnTickEverySec().Subscribe(UntilDestroyed(), [this] { AddFinite(playTime(), 1); });
    // The results of these requests are not used here; the totals arrive through the events, so
    // the subscriptions have to stand before this.
    RequestTotals();
}

bool PlayerJourney::IsFTUE() const {
    // With a configured count of 3, the phase covers 0, 1 and 2 rebuilds.
    return rebuildCount().Value() < Configurations::GameParameters().tutorial.milestoneHelperRebuildCount;
}

void PlayerJourney::OnGive(Transaction gain) {
    if (gain.type != TransactionType::Coins) return;
    AddFinite(lifetimeRevenue(), gain.amount);
    AddFinite(sessionRevenue(), gain.amount);
}

void PlayerJourney::OnSpend(Transaction expense) {
    // Only heirlooms are counted; other expenses leave the statistics alone.
    if (expense.type == TransactionType::Heirloom) AddFinite(heirloomSpent(), expense.amount);
}

void PlayerJourney::OnRebuild(bool isWithReset) {
    AddFinite(rebuildCount(), 1);
    // A rebuild without a reset is counted too but keeps the session's figures. Lifetime revenue
    // survives both kinds, and chapter progress with it.
    if (isWithReset) {
        heirloomSpent().Set(0);
        sessionRevenue().Set(0);
    }
    RequestTotals();
}

void PlayerJourney::RequestTotals() {
    districtManager->GetTotalLevelDistrict();
    milestoneManager->GetTotalMilestoneLevel();
}

}  // namespace Tarnvale::Hollowmere
