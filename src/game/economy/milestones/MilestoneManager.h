#pragma once

#include <map>
#include <string_view>

#include "game/core/IRebuildable.h"
#include "game/economy/milestones/AllDistrictMilestoneManager.h"
#include "game/economy/milestones/Milestone.h"

namespace Tarnvale::Hollowmere {

class AppState;
class BenefitManager;
class DistrictManager;
struct MilestoneState;

// Grants and counts milestones. They are not saved, but found again from the levels at every start.
class MilestoneManager : public Component, public IRebuildable {
public:
    Link<AllDistrictMilestoneManager> allDistrictMilestoneManager;
    std::vector<Ref<Milestone>> milestones;  // one for each district, in district order

    void Construct(AppState& appState, DistrictManager& districtManager, BenefitManager& benefitManager);
    void Initialize();
    void Rebuild() override;

    // Of one district, or of "district_all". Throws for any other id.
    const MilestoneList& GetMilestones(const std::string& districtId) const { return milestoneConfigs.at(districtId); }

    void Unlock(const MilestoneConfig& milestone);
    // Not for a currency milestone that has been paid before.
    Stream<MilestoneConfig> OnMilestoneUnlocked() const { return onMilestoneUnlocked; }

    // Publishes the number of unlocked milestones, without those of all districts together.
    void GetTotalMilestoneLevel();
    Stream<int> OnMilestoneLevelChanged() const { return onMilestoneLevelChanged; }

private:
    void AddChecker(District& district);

    Ref<AppState> appState;
    Ref<DistrictManager> districtManager;
    Ref<BenefitManager> benefitManager;
    Ref<MilestoneState> state;
    std::map<std::string, MilestoneList> milestoneConfigs;
    Subject<MilestoneConfig> onMilestoneUnlocked;
    Subject<int> onMilestoneLevelChanged;
};

}  // namespace Tarnvale::Hollowmere
