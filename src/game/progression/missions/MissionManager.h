#pragma once

#include <optional>

#include "game/core/conditions/Target.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

class AppState;
struct MissionManagerState;

// A mission that is running.
struct Mission {
    Ref<Target> target;
    const MissionConfig* config = nullptr;
};

// Runs one mission at a time, and pays for it.
class MissionManager : public ComponentSingleton<MissionManager, WhenMissing::Throw> {
public:
    Ref<MissionManagerState> state;
    Link<GameEvent> onMissionProgressed;
    Link<GameEvent> onMissionCompleted;
    std::optional<Mission> currentMission;
    Reactive<bool> missionStarted;  // the top bar sets it as it shows the mission

    void Construct(AppState& appState);
    void Initialize();

    // Takes the place of a running one. With `load` it goes on from the saved progress.
    void RunMission(const MissionConfig& config, bool load);
    // Resumes the saved mission, unless one is running.
    void LoadCurrentMission();
    void CheckMissionCompleted();
    // Whether a mission is running and its goal is met.
    bool CanClaim() const;
    void ClaimMissionReward();

    static void RewardCoin(double amount);
    static void RewardGem(double amount);

private:
    Mission CreateMission(const MissionConfig& config, bool load);
    void EndMission();
    static void Pay(const Reward& reward);

    Scope watching;
};

}  // namespace Tarnvale::Hollowmere
