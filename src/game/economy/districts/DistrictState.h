#pragma once

#include <vector>

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// All that is saved of a district. The rest is derived again at every start.
struct DistrictState : DataState<DistrictState> {
    Reactive<int> level;             // bought with coins
    Reactive<double> progressTimer;  // seconds into the current cycle
    Reactive<bool> hasManager;

    void InitValues() override;
    bool IsSound() const override { return level.Value() >= 0; }
    void Fields(FieldList& f) override;
};

// Progress changes every frame, so it is only written along with something else, or as the player leaves.
class DistrictStateTracker : public BaseStateTracker<DistrictState> {
public:
    void SubscribeDataStream() override;
};

// Owns the records of all districts, in district order.
class DistrictCollectionStateTracker : public Component {
public:
    std::vector<Ref<DistrictStateTracker>> districtTrackers;

    // Adds a tracker for each configured district, and loads its record.
    std::vector<Ref<DistrictState>> Construct();
    // Only for a collection without an `AppState`, which subscribes every tracker itself.
    void SubscribeDataStream();
};

using DistrictCollectionStateasd = DistrictCollectionStateTracker;

}  // namespace Tarnvale::Hollowmere
