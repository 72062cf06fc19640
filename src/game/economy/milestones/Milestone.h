#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/economy/milestones/MilestoneAllDistrictTrackerItem.h"
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere {

class MilestoneManager;

// Follows the level of one district and unlocks its milestones, in order.
class Milestone : public Component {
public:
    Link<MilestoneAllDistrictTrackerItem> trackerItem;
    Ref<District> district;
    MilestoneList milestones;
    MilestoneList unlockedMilestones;  // since the last start or rebuild

    void Construct(MilestoneManager& milestoneManager, MilestoneList milestones, District& district);
    void Initialize() { SubscribeChanges(); }
    void Reset();

    int level() const { return static_cast<int>(unlockedMilestones.size()); }
    double GetTotalMilestoneMultiplier() const;

    // Also for a currency milestone that has been paid before.
    Stream<MilestoneConfig> OnUnlocked() const { return onUnlocked; }

private:
    void SubscribeChanges();
    void CheckMilestone();
    const MilestoneConfig* NextLocked() const;
    void UpdateMarkers();

    Ref<MilestoneManager> milestoneManager;
    Subject<MilestoneConfig> onUnlocked;
};

}  // namespace Tarnvale::Hollowmere
