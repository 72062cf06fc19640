/*
 * Keeps the saved record of missions: SetMission names the running one and zeroes its progress,
 * and CompleteMission files the finished name before it clears both.
 */
#include "game/progression/missions/MissionManagerState.h"

#include <algorithm>

#include "game/progression/missions/MissionConfig.h"

namespace Tarnvale::Hollowmere {

void MissionManagerState::SetMission(const MissionConfig* config) {
    activeMission.Set(config ? config->name : "");
    activeMissionProgress.Set(0);
}

void MissionManagerState::CompleteMission(const MissionConfig& config) {
    // A mission that is claimed again adds no second entry.
    if (std::ranges::count(completedMissions, config.name) == 0) completedMissions.push_back(config.name);
    SetMission(nullptr);
}

void MissionManagerState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("completedMissions", completedMissions);
    f("activeMission", activeMission);
    f("activeMissionProgress", activeMissionProgress);
}

}  // namespace Tarnvale::Hollowmere
