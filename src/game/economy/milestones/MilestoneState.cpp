/*
 * Remembers by Id the milestones that pay once, and has the tracker save the state whenever one is
 * added.
 */
#include "game/economy/milestones/MilestoneState.h"

#include <algorithm>

#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere {

bool MilestoneState::IsUnlocked(const MilestoneConfig& milestone) const {
    // Matched by Id alone, so a currency row that is given a new Id counts as unpaid.
    return std::ranges::find(unlockedOneTimeMilestone, milestone.Id) != unlockedOneTimeMilestone.end();
}

void MilestoneState::AddMilestone(const MilestoneConfig& milestone) {
    // A repeated Id is neither stored twice nor emitted, so it causes no save.
    if (IsUnlocked(milestone)) return;
    unlockedOneTimeMilestone.push_back(milestone.Id);
    onAddMilestones.Emit();
}

void MilestoneState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("unlockedOneTimeMilestone", unlockedOneTimeMilestone);
}

void MilestoneStateTracker::SubscribeDataStream() {
    SaveToJsonOn(state->OnAddMilestonesAsObservable());
}

}  // namespace Tarnvale::Hollowmere
