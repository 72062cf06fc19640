/*
 * Gives the rest of the game access to the player's statistics, which live in a shared state
 * object and not in this component. Other classes subscribe to the values or read them through the
 * accessors, while the private handlers keep them current. Construct has to be followed by
 * Initialize before an accessor is used.
 */
#pragma once

#include "game/core/wallet/Transaction.h"
#include "game/progression/journey/PlayerJourneyState.h"

namespace Tarnvale::Hollowmere {

class AppState;
class DistrictManager;
class Inventory;
class MilestoneManager;
class Rebuild;
class TimeManager;

// Keeps the lifetime statistics up to date.
class PlayerJourney : public Component {
public:
    // Stores all six references that Initialize reads; nothing is subscribed yet.
    void Construct(AppState& appState, Inventory& inventory, Rebuild& rebuild, DistrictManager& districtManager,
                   MilestoneManager& milestoneManager, TimeManager& timeManager);
    void Initialize();

    // The accessors are const but return writable values, so even a holder of a const
    // PlayerJourney can change the statistics.
    Reactive<double>& firstOpen() const { return state->firstOpen; }
    Reactive<double>& rebuildCount() const { return state->rebuildCount; }
    Reactive<double>& lifetimeRevenue() const { return state->lifetimeRevenue; }
    Reactive<double>& sessionRevenue() const { return state->sessionRevenue; }
    Reactive<double>& heirloomSpent() const { return state->heirloomSpent; }
    Reactive<double>& totalDistrictLevel() const { return state->totalDistrictLevel; }
    Reactive<double>& totalMilestoneLevel() const { return state->totalMilestoneLevel; }
    Reactive<double>& playTime() const { return state->playTime; }
    Reactive<double>& saveVersion() const { return state->saveVersion; }
    Reactive<double>& firstReview() const { return state->firstReview; }

    // Whether the player is still in the first-time phase.
    bool IsFTUE() const;

private:
    void OnGive(Transaction gain);
    void OnSpend(Transaction expense);
    void OnRebuild(bool isWithReset);
    void RequestTotals();

    // Set in Initialize, unlike the references below, which Construct fills.
    Ref<PlayerJourneyState> state;
    Ref<AppState> appState;
    Ref<Inventory> inventory;
    Ref<Rebuild> rebuild;
    Ref<DistrictManager> districtManager;
    Ref<MilestoneManager> milestoneManager;
    Ref<TimeManager> timeManager;
};

}  // namespace Tarnvale::Hollowmere
