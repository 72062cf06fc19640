#pragma once

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

struct MissionConfig;

// The missions that were claimed, and how far the running one has come.
struct MissionManagerState : DataState<MissionManagerState> {
    std::vector<std::string> completedMissions;
    Reactive<std::string> activeMission;  // empty when none runs
    Reactive<double> activeMissionProgress;

    // Null for none.
    void SetMission(const MissionConfig* config);
    void CompleteMission(const MissionConfig& config);
    void Fields(FieldList& f) override;
};

class MissionStateTracker : public BaseStateTracker<MissionManagerState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->activeMission, state->activeMissionProgress); }
};

}  // namespace Tarnvale::Hollowmere
