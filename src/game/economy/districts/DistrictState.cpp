/*
 * Fills, lists and saves the record of each district. The collection makes one tracker per
 * configuration, keeps it, and hands the loaded records back to its caller. Saving begins only
 * once the streams are subscribed.
 */
#include "game/economy/districts/DistrictState.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void DistrictState::InitValues() {
    level.Set(0);
    progressTimer.Set(0);
    hasManager.Set(false);
}

// The strings name the values in the saved record, so renaming one cuts it off from records
// already written.
void DistrictState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("level", level);
    f("progressTimer", progressTimer);
    f("hasManager", hasManager);
}

void DistrictStateTracker::SubscribeDataStream() {
    const Engine& engine = Engine::Current();
    SaveToJsonOn(state->level, state->hasManager, engine.HasFocus(), engine.OnQuit());
}

std::vector<Ref<DistrictState>> DistrictCollectionStateTracker::Construct() {
    std::vector<Ref<DistrictState>> districts;
    for (const DistrictConfig& config : Configurations::GetArray<DistrictConfig>()) {
        auto& tracker = GetObject().AddChild(config.Id).Add<DistrictStateTracker>();
        // Trackers and records are filled in the same pass, so an index means the same district in
        // both.
        districtTrackers.emplace_back(tracker);
        districts.emplace_back(tracker.Construct(config.Id));
    }
    return districts;
}

void DistrictCollectionStateTracker::SubscribeDataStream() {
    for (const auto& tracker : districtTrackers) tracker->SubscribeDataStream();
}

}  // namespace Tarnvale::Hollowmere
