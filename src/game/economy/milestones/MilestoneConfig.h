#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/economy/benefits/BenefitConfig.h"

namespace Tarnvale::Hollowmere {

// A level that grants a benefit once it is reached.
struct MilestoneConfig {
    std::string Id;
    std::string district;  // whose level counts; with "district_all", that of every district
    int levelReq = 0;
    std::string benefitTarget;
    BenefitType benefitType = BenefitType::Profit;
    float benefitModifier = 0;

    const std::string& dataID() const { return Id; }
    BenefitConfig benefit() const { return {benefitTarget, benefitType, benefitModifier}; }

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

// In ascending order of level. The rows themselves belong to `Configurations`.
using MilestoneList = std::vector<const MilestoneConfig*>;

}  // namespace Tarnvale::Hollowmere
