/*
 * Routes each benefit to the part of the game it changes. GiveBenefit picks the path by type first
 * and by target second: currency, then the heirloom bonus, then all districts or one. Both
 * district paths end in GiveBenefitToDistrict, and the Subtract methods mirror them. Construct
 * must run before the others, since they reach the districts and heirlooms through its references.
 */
#include "game/economy/benefits/BenefitManager.h"

#include "engine/base/Log.h"
#include "game/core/Heirlooms.h"
#include "game/core/config/GameConstants.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {
namespace {

void ReportMisdirected(BenefitType type) {
    Log::Error("Type {} is not for district.", EnumName(type));
}

}  // namespace

void BenefitManager::Construct(DistrictManager& districtManager, Heirlooms& rebuild) {
    // The parameters hide the members of the same name, so this-> is needed.
    this->districtManager = districtManager;
    this->rebuild = rebuild;
}

void BenefitManager::GiveBenefit(const BenefitConfig& benefit) {
    // Type is tested before target, because currency and Legacy benefits ignore their target and
    // must not reach the district lookup.
    if (IsCurrencyType(benefit.type)) {
        GiveCurrency(benefit.type, benefit.amount);
    } else if (benefit.type == BenefitType::Legacy) {
        GiveHeirloomBenefit(benefit.amount);
    } else if (benefit.target == GameConstants::AllDistrictsID) {
        GiveBenefitAllDistrict(benefit.type, benefit.amount);
    } else {
        GiveBenefitToDistrict(districtManager->GetDistrictById(benefit.target), benefit.type, benefit.amount);
    }
}

void BenefitManager::GiveBenefitAllDistrict(BenefitType type, float amount) {
    for (const auto& district : districtManager->districts) GiveBenefitToDistrict(*district, type, amount);
}

void BenefitManager::GiveBenefitToDistrict(District& district, BenefitType type, float amount) {
    // A type with no effect on districts is logged and dropped, so it never reaches AddMultiplier
    // as None.
    if (!IsDistrictType(type)) return ReportMisdirected(type);
    // Auto must leave here, since it has no parameter to multiply. Its amount is ignored.
    if (type == BenefitType::Auto) return district.GiveManager();
    district.AddMultiplier(ToDistrictParameterType(type), amount);
}

void BenefitManager::GiveCurrency(BenefitType type, float amount) {
    Log::Info("Benefit inventory: type {}, amt {}", EnumName(type), amount);
    if (type == BenefitType::Gem) Blackboard::Inventory().Give(TransactionType::Gems, amount);
}

// The amount is a fraction: 0.05 is described to the player as 5 percent.
void BenefitManager::GiveHeirloomBenefit(float amount) {
    rebuild->AddBonusModifier(amount);
}

void BenefitManager::SubtractBenefitAllDistrict(BenefitType type, float amount) {
    for (const auto& district : districtManager->districts) SubtractBenefitToDistrict(*district, type, amount);
}

// To undo a grant, pass the same type and amount that were given.
void BenefitManager::SubtractBenefitToDistrict(District& district, BenefitType type, float amount) {
    if (!IsDistrictType(type)) return ReportMisdirected(type);
    if (type == BenefitType::Auto) return district.RemoveManager();
    district.SubtractMultiplier(ToDistrictParameterType(type), amount);
}

}  // namespace Tarnvale::Hollowmere
