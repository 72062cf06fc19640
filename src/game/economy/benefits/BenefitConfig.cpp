/*
 * Sorts benefit types by where they act and holds the rules for their amounts. BenefitManager
 * relies on this sorting to route a benefit, so a new type that acts on districts needs a case in
 * ToDistrictParameterType.
 */
#include "game/economy/benefits/BenefitConfig.h"

#include <fmt/core.h>

#include "game/core/config/GameConstants.h"

namespace Tarnvale::Hollowmere {

bool IsDistrictType(BenefitType type) {
    // Auto is named apart because it gives a manager and has no district parameter, so the
    // conversion yields None for it.
    return type == BenefitType::Auto || ToDistrictParameterType(type) != DistrictParameterType::None;
}

bool IsCurrencyType(BenefitType type) {
    return type == BenefitType::Gem || type == BenefitType::Mega;
}

DistrictParameterType ToDistrictParameterType(BenefitType type) {
    switch (type) {
        case BenefitType::Profit: return DistrictParameterType::Profit;
        case BenefitType::Speed: return DistrictParameterType::Speed;
        case BenefitType::LevelUp: return DistrictParameterType::LevelUp;
        case BenefitType::Discount: return DistrictParameterType::Price;
        default: return DistrictParameterType::None;
    }
}

BenefitConfig::BenefitConfig(std::string target, BenefitType type, float amount)
    : target(std::move(target)), type(type), amount(amount) {}

BenefitConfig::BenefitConfig(BenefitType type, float amount)
    : BenefitConfig(GameConstants::AllDistrictsID, type, amount) {}

std::string BenefitConfig::ToString() const {
    return fmt::format("{}, type {}, amt {}", target, EnumName(type), amount);
}

// Zero passes for most types but not for Profit and Speed, which act as factors. A Discount of
// 0.25 passes and one of 1 fails, as it would take off the whole price.
void BenefitConfig::Validate(const ContentPlace& place) const {
    const bool multiplies = type == BenefitType::Profit || type == BenefitType::Speed;
    place.Require(!multiplies || amount > 0, "benefitModifier", "must be above 0");
    place.Require(amount >= 0, "benefitModifier", "must not be negative");
    place.Require(type != BenefitType::Discount || amount < 1, "benefitModifier", "a discount must be below 1");
}

}  // namespace Tarnvale::Hollowmere
