/*
 * Describes a booster row and checks it by the rules of the benefit it grants.
 */
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "game/economy/benefits/BenefitConfig.h"

namespace Tarnvale::Hollowmere {

// A benefit for every district, priced in gems.
struct BoosterConfig {
    std::string Id;
    double price = 0;
    BenefitType benefitType = BenefitType::Auto;
    float benefitModifier = 0;

    const std::string& dataID() const { return Id; }
    // The constructor without a target aims the benefit at all districts.
    BenefitConfig benefit() const { return {benefitType, benefitModifier}; }

    // Only the benefit is judged here: a Profit modifier of 0 is refused. Unique ids are checked
    // in EconomyContent.
    void Validate(const ContentPlace& place) const { benefit().Validate(place); }

    void Fields(FieldList& f) {
        f("Id", Id);
        f("price", price);
        f("benefitType", benefitType);
        f("benefitModifier", benefitModifier);
    }
};

}  // namespace Tarnvale::Hollowmere
