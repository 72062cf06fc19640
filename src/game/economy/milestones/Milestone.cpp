/*
 * Turns a district's level changes into unlocks: CheckMilestone takes the rows in order, hands
 * each to the manager, emits it to its own listeners, and moves the district's progress markers
 * last.
 */
#include "game/economy/milestones/Milestone.h"

#include <algorithm>

#include "game/economy/districts/District.h"
#include "game/economy/milestones/MilestoneManager.h"

namespace Tarnvale::Hollowmere {

void Milestone::Construct(MilestoneManager& milestoneManager, MilestoneList milestones, District& district) {
    this->milestoneManager = milestoneManager;
    this->milestones = std::move(milestones);
    this->district = district;
    trackerItem->Construct(district);
}

void Milestone::SubscribeChanges() {
    district->level.Subscribe(UntilDisabled(), [this] { CheckMilestone(); });
}

void Milestone::Reset() {
    // With the list emptied, the check below unlocks again whatever the current level still meets.
    unlockedMilestones.clear();
    CheckMilestone();
}

double Milestone::GetTotalMilestoneMultiplier() const {
    double product = 1;
    for (const MilestoneConfig* milestone : unlockedMilestones) product *= milestone->benefitModifier;
    return std::max(product, 1.0);
}

// A milestone that grants free levels comes back here before its own unlock is over.
void Milestone::CheckMilestone() {
    while (const MilestoneConfig* milestone = NextLocked()) {
        if (district->level.Value() < milestone->levelReq) break;
        // Recorded before Unlock, because a benefit that raises the level re-enters this loop; the
        // nested call then goes on with the following row instead of granting this one twice.
        unlockedMilestones.push_back(milestone);
        milestoneManager->Unlock(*milestone);
        onUnlocked.Emit(*milestone);
    }
    UpdateMarkers();
}

const MilestoneConfig* Milestone::NextLocked() const {
    // The count of unlocked rows is also the index of the next one, so rows must be unlocked
    // without gaps.
    return unlockedMilestones.size() < milestones.size() ? milestones[unlockedMilestones.size()] : nullptr;
}

// Past the last milestone the markers rest on the last two.
void Milestone::UpdateMarkers() {
    // The search leaves out the last row, so it can stop there but not beyond. With rows at 10, 25
    // and 50, level 30 gives the markers 25 and 50, and so does level 60; level 5 gives 0 and 10.
    const auto next = std::ranges::upper_bound(milestones.begin(), milestones.end() - 1, district->level.Value(), {},
                                               &MilestoneConfig::levelReq);
    district->SetNextMilestone(next == milestones.begin() ? 0 : next[-1]->levelReq, (*next)->levelReq);
}

}  // namespace Tarnvale::Hollowmere
