#pragma once

#include <functional>
#include <optional>

#include "engine/reactive/Stream.h"
#include "game/core/journey/PlayerJourneyState.h"
#include "game/core/wallet/Transaction.h"

namespace Tarnvale::Hollowmere {

class AppState;
class Inventory;
class TimeManager;

// What the statistics follow in the folders above the kernel: each rebuild, and the totals of the districts' and the
// milestones' levels, which are asked for anew at the start and after each rebuild.
struct JourneySources {
    Stream<bool> rebuilds;  // true for a rebuild that resets the kingdom
    Stream<int> districtLevels;
    Stream<int> milestoneLevels;
    std::function<void()> requestTotals;
};

// Keeps the lifetime statistics up to date.
class PlayerJourney : public Component {
public:
    void Construct(AppState& appState, Inventory& inventory, TimeManager& timeManager, JourneySources sources);
    void Initialize();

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

    Ref<PlayerJourneyState> state;
    Ref<AppState> appState;
    Ref<Inventory> inventory;
    Ref<TimeManager> timeManager;
    std::optional<JourneySources> sources;  // from the construction on
};

}  // namespace Tarnvale::Hollowmere
