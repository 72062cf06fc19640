#pragma once

#include "game/core/save/SingleValueTracker.h"

namespace Tarnvale::Hollowmere {

// The player's lifetime statistics, and three marks that other features keep here.
struct PlayerJourneyState : DataState<PlayerJourneyState> {
    Reactive<double> firstOpen;  // 1 once the first start has been reported
    Reactive<double> rebuildCount;
    Reactive<double> lifetimeRevenue;
    Reactive<double> sessionRevenue;  // since the last rebuild with reset
    Reactive<double> heirloomSpent;   // likewise
    Reactive<double> totalDistrictLevel;
    Reactive<double> totalMilestoneLevel;
    Reactive<double> playTime;     // seconds
    Reactive<double> saveVersion;  // counts the cloud backups
    Reactive<double> firstReview;  // 1 once the rating prompt has been shown
};

class PlayerJourneyStateTracker : public SingleValueTracker<PlayerJourneyState> {
public:
    struct Keys {
        // Stored saves and their cloud copies spell it so.
        static constexpr char saveVersion[] = "safeVersion";
    };

private:
    std::vector<SingleValue> SingleValues() const override {
        return {{"firstOpen", state->firstOpen},
                {"rebuildCount", state->rebuildCount},
                {"lifetimeRevenue", state->lifetimeRevenue},
                {"sessionRevenue", state->sessionRevenue},
                {"heirloomSpent", state->heirloomSpent},
                {"totalDistrictLevel", state->totalDistrictLevel},
                {"totalMilestoneLevel", state->totalMilestoneLevel},
                {"playTime", state->playTime},
                {Keys::saveVersion, state->saveVersion},
                {"firstReview", state->firstReview}};
    }
};

}  // namespace Tarnvale::Hollowmere
