/*
 * Adds one to the target's progress for each matching milestone the manager announces, so a
 * currency milestone that was paid earlier does not count.
 */
#include "game/economy/milestones/DistrictMilestoneTarget.h"

namespace Tarnvale::Hollowmere {

void DistrictMilestoneTarget::TrackProgress() {
    entity->OnMilestoneUnlocked().Subscribe(UntilDisabled(), [this](const MilestoneConfig& milestone) {
        if (config.typeId.empty() || config.typeId == milestone.district) progress.Set(progress.Value() + 1);
    });
}

}  // namespace Tarnvale::Hollowmere
