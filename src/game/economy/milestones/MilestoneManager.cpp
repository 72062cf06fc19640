/*
 * Groups the configured milestones by district, gives each district a checker, and turns the
 * checkers' unlocks into benefits. Control comes back from a checker through Unlock, which gives
 * the benefit, records a currency payment, and then publishes the milestone and the new total.
 */
#include "game/economy/milestones/MilestoneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "game/economy/benefits/BenefitManager.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/milestones/MilestoneState.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void MilestoneManager::Construct(AppState& appState, DistrictManager& districtManager, BenefitManager& benefitManager) {
    this->appState = appState;
    this->districtManager = districtManager;
    this->benefitManager = benefitManager;
    allDistrictMilestoneManager->Construct(*this);
}

void MilestoneManager::Initialize() {
    state = appState->milestone;
    // Each checker copies its list, so the grouping must be finished before AddChecker runs. Rows
    // keep their table order, which therefore has to ascend by level within a district.
    for (const MilestoneConfig& row : Configurations::GetArray<MilestoneConfig>()) {
        milestoneConfigs[row.district].push_back(&row);
    }
    for (const auto& district : districtManager->districts) AddChecker(*district);
    allDistrictMilestoneManager->Initialize();
}

void MilestoneManager::AddChecker(District& district) {
    Object& object = GetObject().AddChild(district.Id());
    auto& checker = object.Add<Milestone>();
    // Linked before Construct, which calls through this link.
    checker.trackerItem = object.Add<MilestoneAllDistrictTrackerItem>();
    // Registered before Initialize, so that the total counts this checker from its first unlock.
    milestones.emplace_back(checker);
    checker.Construct(*this, GetMilestones(district.Id()), district);
    checker.Initialize();
}

void MilestoneManager::Rebuild() {
    for (const auto& checker : milestones) checker->Reset();
    allDistrictMilestoneManager->Reset();
}

void MilestoneManager::Unlock(const MilestoneConfig& milestone) {
    const bool paysOnce = IsCurrencyType(milestone.benefitType);
    // A paid currency milestone met again after a restart or rebuild stops here, with no benefit,
    // announcement or new total. Its checker still counts it and emits its own OnUnlocked.
    if (paysOnce && state->IsUnlocked(milestone)) {
        return Log::Info("Milestone {} with benefit {} {} is already unlocked before!", milestone.Id,
                         milestone.benefitModifier, EnumName(milestone.benefitType));
    }
    benefitManager->GiveBenefit(milestone.benefit());
    if (paysOnce) state->AddMilestone(milestone);
    onMilestoneUnlocked.Emit(milestone);
    // The checker has already added the row to its list, so the total includes it.
    GetTotalMilestoneLevel();
}

void MilestoneManager::GetTotalMilestoneLevel() {
    int total = 0;
    for (const auto& checker : milestones) total += checker->level();
    onMilestoneLevelChanged.Emit(total);
}

}  // namespace Tarnvale::Hollowmere
