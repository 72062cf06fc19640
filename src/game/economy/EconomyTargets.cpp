/*
 * Registers one factory for each economy condition, so that a TargetConfig can be turned into a
 * live target by its TargetType. A factory passes on the config and passFTUE and adds the
 * collaborator its target follows: a manager or, for DistrictBuy, a single district. The lambdas
 * capture nothing and ask Blackboard when they run, so the managers need not exist at
 * registration, only when a target is made.
 */
#include "game/economy/EconomyTargets.h"

#include "game/core/conditions/TargetConstructor.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/districts/DistrictTargets.h"
#include "game/economy/milestones/DistrictMilestoneTarget.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/upgrades/UpgradeBuyTotalTarget.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {
namespace {

// A condition that follows the district manager.
template <class Kind>
void OnDistricts(TargetType type) {
    // Kind must be constructible from the config, the flag and the district manager, in that
    // order.
    TargetConstructor::Register(type, [](const TargetConfig& config, bool passFTUE) {
        return TargetConstructor::Make<Kind>(config, passFTUE, Blackboard::DistrictManager());
    });
}

}  // namespace

void RegisterEconomyTargets() {
    using namespace TargetConstructor;
    // The target gets the district itself, so typeId must be a district's id by the time it is
    // made.
    Register(TargetType::DistrictBuy, [](const TargetConfig& config, bool passFTUE) {
        return Make<BuyDistrictTarget>(config, passFTUE, Blackboard::DistrictManager().GetDistrictById(config.typeId));
    });
    OnDistricts<DistrictCanBuyTarget>(TargetType::DistrictCanBuy);
    OnDistricts<DistrictLevelTarget>(TargetType::DistrictLevel);
    OnDistricts<DistrictClaimTarget>(TargetType::DistrictClaim);
    OnDistricts<DistrictBuyTotalTarget>(TargetType::DistrictBuyTotal);
    OnDistricts<HasMayorTarget>(TargetType::HasMayor);
    Register(TargetType::DistrictMilestone, [](const TargetConfig& config, bool passFTUE) {
        return Make<DistrictMilestoneTarget>(config, passFTUE, Blackboard::MilestoneManager());
    });
    Register(TargetType::UpgradeBuyTotal, [](const TargetConfig& config, bool passFTUE) {
        return Make<UpgradeBuyTotalTarget>(config, passFTUE, Blackboard::UpgradeManager());
    });
}

}  // namespace Tarnvale::Hollowmere
