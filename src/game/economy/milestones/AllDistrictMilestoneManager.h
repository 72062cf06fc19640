#pragma once

#include "engine/scene/Component.h"
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere {

class Milestone;
class MilestoneManager;

// Unlocks, one after the other, the milestones that every district must have reached.
class AllDistrictMilestoneManager : public Component {
public:
    // The first one again once all are unlocked.
    const MilestoneConfig* nextAllDistrictMilestone = nullptr;
    MilestoneList allUnlockedMilestones;  // since the last start or rebuild

    void Construct(MilestoneManager& milestoneManager);
    void Initialize();
    void Reset();

    const std::vector<Ref<Milestone>>& milestones() const;
    const MilestoneList& AllDistrictMilestone() const;

    bool IsDistrictReachAllDistrictMilestone(int districtIndex) const;
    int TotalDistrictReachedAllDistrictMilestone() const;
    int TotalDistrict() const;
    int AllDistrictMilestoneLevel() const { return static_cast<int>(allUnlockedMilestones.size()); }
    double AllDistrictMultiplier() const;

private:
    void LoadUnlockedMilestone();
    void InitTracking();
    void CalculateNextAllDistrictLevel();
    void SubsribeAllDistrictMilestone();
    void OnTrackerReachedTrue();
    void UnlockMilestone(const MilestoneConfig& milestone);
    bool IsFinished() const { return allUnlockedMilestones.size() == AllDistrictMilestone().size(); }

    Ref<MilestoneManager> milestoneManager;
    Scope stream;
};

}  // namespace Tarnvale::Hollowmere
