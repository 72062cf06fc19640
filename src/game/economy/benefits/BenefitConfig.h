#pragma once

#include <string>

#include "engine/assets/ContentPlace.h"
#include "game/economy/benefits/BenefitType.h"
#include "game/economy/districts/DistrictMultipliers.h"

namespace Tarnvale::Hollowmere {

bool IsDistrictType(BenefitType type);
bool IsCurrencyType(BenefitType type);
DistrictParameterType ToDistrictParameterType(BenefitType type);

// What an upgrade or a milestone grants.
struct BenefitConfig {
    BenefitConfig(std::string target, BenefitType type, float amount);
    // For every district.
    BenefitConfig(BenefitType type, float amount);

    std::string target;  // a district's id, or "district_all"
    BenefitType type;
    float amount;

    std::string ToString() const;

    // Rejects an amount that would stop or reverse the economy.
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
