/*
 * Reads, checks and prices one row of upgrade data. The price is costBase times ten to the power
 * costExponent, worked out at the first call of UpgradeCost and kept, so the fields must be filled
 * before then and not changed later.
 */
#include "game/economy/upgrades/UpgradeConfig.h"

#include <fmt/core.h>

#include <cmath>

namespace Tarnvale::Hollowmere {

double UpgradeConfig::UpgradeCost() const {
    // A negative value means not yet worked out; Validate demands a costBase above 0, so no valid
    // price looks like that. Base 2.5 with exponent 3 gives 2500.
    if (upgradeCost < 0) upgradeCost = costBase * std::pow(10.0, costExponent);
    return upgradeCost;
}

std::string UpgradeConfig::ToString() const {
    return fmt::format("Upgrade: id {}, type {}, target {}, value {}, cost {})", Id, EnumName(benefitType),
                       benefitTarget, benefitModifier, UpgradeCost());
}

void UpgradeConfig::Fields(FieldList& f) {
    f("Id", Id);
    f("costBase", costBase);
    f("costExponent", costExponent);
    f("transactionType", transactionType);
    f("benefitTarget", benefitTarget);
    f("benefitType", benefitType);
    f("benefitModifier", benefitModifier);
    f("targetCount", targetCount);
}

void UpgradeConfig::Validate(const ContentPlace& place) const {
    place.Require(costBase > 0, "costBase", "must be above 0");
    // A base of 5 with exponent 308 overflows a double to infinity, which is caught here.
    place.Require(std::isfinite(UpgradeCost()), "costExponent", "the price is too large");
    benefit().Validate(place);
}

}  // namespace Tarnvale::Hollowmere
