#pragma once

#include "game/core/conditions/Target.h"
#include "game/economy/milestones/MilestoneManager.h"

namespace Tarnvale::Hollowmere {

// Counts the milestones that the district `typeId` unlocks from now on; with an empty `typeId`, every milestone.
class DistrictMilestoneTarget : public EntityTarget<MilestoneManager> {
    void TrackProgress() override;
};

}  // namespace Tarnvale::Hollowmere
