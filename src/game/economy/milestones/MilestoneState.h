#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

struct MilestoneConfig;

// The currency milestones that have been paid. Each pays once in the whole game, so no rebuild clears them.
struct MilestoneState : DataState<MilestoneState> {
    std::vector<std::string> unlockedOneTimeMilestone;

    bool IsUnlocked(const MilestoneConfig& milestone) const;
    void AddMilestone(const MilestoneConfig& milestone);
    Stream<> OnAddMilestonesAsObservable() const { return onAddMilestones; }

    void Fields(FieldList& f) override;

private:
    Subject<> onAddMilestones;
};

class MilestoneStateTracker : public BaseStateTracker<MilestoneState> {
    void SubscribeDataStream() override;
};

// Nothing is kept of the other milestones: they follow from the levels.
struct MilestoneCollectionState {};
struct MilestoneCollectionStateTracker {};

}  // namespace Tarnvale::Hollowmere
