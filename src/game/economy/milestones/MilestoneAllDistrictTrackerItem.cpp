/*
 * Watches a district's level and latches hasReached once the level meets levelToReach.
 */
#include "game/economy/milestones/MilestoneAllDistrictTrackerItem.h"

#include "game/economy/districts/District.h"

namespace Tarnvale::Hollowmere {

void MilestoneAllDistrictTrackerItem::Construct(District& district) {
    this->district = district;
}

void MilestoneAllDistrictTrackerItem::InitializeTrack(int levelToReach) {
    this->levelToReach = levelToReach;
    // The flag is cleared and the level set before subscribing, since the handler compares against
    // them. A later drop in level does not clear the flag; the next InitializeTrack does.
    hasReached.Set(false);
    district->level.Subscribe(stream.Begin(UntilDisabled()), [this] { OnDistrictLevelChanged(); });
}

int MilestoneAllDistrictTrackerItem::level() const {
    return district->level.Value();
}

void MilestoneAllDistrictTrackerItem::OnDistrictLevelChanged() {
    if (level() >= levelToReach) hasReached.Set(true);
}

}  // namespace Tarnvale::Hollowmere
