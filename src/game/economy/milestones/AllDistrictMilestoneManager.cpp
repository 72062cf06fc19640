/*
 * Tracks the milestones that count only once every district has reached their level. At the start
 * `LoadUnlockedMilestone` unlocks what the lowest district has already passed; then each
 * district's tracker is armed with the next required level. When the last tracker reports, the
 * milestone is unlocked and the trackers are armed for the one after, until none is left.
 * `allUnlockedMilestones` grows in list order, so its size is also the index of the next
 * milestone.
 */
#include "game/economy/milestones/AllDistrictMilestoneManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "game/core/achievements/AchievementManager.h"
#include "game/core/config/GameConstants.h"
#include "game/economy/milestones/MilestoneManager.h"

namespace Tarnvale::Hollowmere {

void AllDistrictMilestoneManager::Construct(MilestoneManager& milestoneManager) {
    this->milestoneManager = milestoneManager;
}

void AllDistrictMilestoneManager::Initialize() {
    LoadUnlockedMilestone();
    InitTracking();
}

void AllDistrictMilestoneManager::Reset() {
    allUnlockedMilestones.clear();
    InitTracking();
}

const std::vector<Ref<Milestone>>& AllDistrictMilestoneManager::milestones() const {
    return milestoneManager->milestones;
}

const MilestoneList& AllDistrictMilestoneManager::AllDistrictMilestone() const {
    return milestoneManager->GetMilestones(GameConstants::AllDistrictsID);
}

bool AllDistrictMilestoneManager::IsDistrictReachAllDistrictMilestone(int districtIndex) const {
    return milestones().at(districtIndex)->trackerItem->hasReached.Value();
}

// Counted against the level the trackers are armed with, so an unlock can drop it, say from 4 of 4
// to 1 of 4.
int AllDistrictMilestoneManager::TotalDistrictReachedAllDistrictMilestone() const {
    const auto hasReached = [](const Ref<Milestone>& checker) { return checker->trackerItem->hasReached.Value(); };
    return static_cast<int>(std::ranges::count_if(milestones(), hasReached));
}

int AllDistrictMilestoneManager::TotalDistrict() const {
    return static_cast<int>(milestones().size());
}

// Doubles with each unlocked milestone: none gives 1, three give 8.
double AllDistrictMilestoneManager::AllDistrictMultiplier() const {
    return std::pow(2.0, AllDistrictMilestoneLevel());
}

void AllDistrictMilestoneManager::LoadUnlockedMilestone() {
    int lowest = std::numeric_limits<int>::max();
    // The lowest district decides. With levels 30, 27 and 60 and requirements of 25, 50 and 100,
    // only the first is unlocked. The `break` relies on requirements that rise along the list.
    for (const auto& checker : milestones()) lowest = std::min(lowest, checker->trackerItem->level());
    for (const MilestoneConfig* milestone : AllDistrictMilestone()) {
        if (lowest < milestone->levelReq) break;
        UnlockMilestone(*milestone);
    }
}

// Nobody listens while the trackers are armed, or those still on the old level would count as having reached the new.
void AllDistrictMilestoneManager::InitTracking() {
    stream.End();
    CalculateNextAllDistrictLevel();
    for (const auto& checker : milestones()) checker->trackerItem->InitializeTrack(nextAllDistrictMilestone->levelReq);
    if (!IsFinished()) SubsribeAllDistrictMilestone();
}

void AllDistrictMilestoneManager::CalculateNextAllDistrictLevel() {
    // Once all are unlocked the size would point past the end, so the first stands in;
    // `InitTracking` then does not subscribe, and it is not unlocked again.
    nextAllDistrictMilestone = AllDistrictMilestone()[IsFinished() ? 0 : allUnlockedMilestones.size()];
}

// The first answer may already unlock and arm anew. That ends `arming`, and the rest of this loop then does nothing.
void AllDistrictMilestoneManager::SubsribeAllDistrictMilestone() {
    const Lifetime arming = stream.Begin(UntilDisabled());
    for (const auto& checker : milestones()) {
        checker->trackerItem->hasReached.Subscribe(arming, [this](bool hasReached) {
            if (hasReached) OnTrackerReachedTrue();
        });
    }
}

void AllDistrictMilestoneManager::OnTrackerReachedTrue() {
    if (TotalDistrictReachedAllDistrictMilestone() < TotalDistrict()) return;
    UnlockMilestone(*nextAllDistrictMilestone);
    InitTracking();
}

void AllDistrictMilestoneManager::UnlockMilestone(const MilestoneConfig& milestone) {
    if (std::ranges::find(allUnlockedMilestones, &milestone) != allUnlockedMilestones.end()) return;
    Log::Info("MILESTONE ALL UNLCOKED! Unlocking {}...", milestone.Id);
    // Added before `Unlock`, so whatever that sets off already sees the new level and multiplier.
    allUnlockedMilestones.push_back(&milestone);
    AchievementManager::Instance().SetValue("all_district_level", milestone.levelReq);
    milestoneManager->Unlock(milestone);
}

}  // namespace Tarnvale::Hollowmere
