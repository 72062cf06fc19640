/*
 * Binds the fields of a district row, prints them for logs and states the limits that the price
 * and profit formulas rely on.
 */
#include "game/economy/districts/DistrictConfig.h"

#include <fmt/core.h>

namespace Tarnvale::Hollowmere {

std::string DistrictConfig::ToString() const {
    return fmt::format("[District] id {}, initCost {}, coeff {}, initTime {}, initRev {}, mayorID {}", Id, InitCost,
                       Coefficient, InitTime, InitRevenue, MayorId);
}

void DistrictConfig::Fields(FieldList& f) {
    f("Id", Id);
    f("InitCost", InitCost);
    f("Coefficient", Coefficient);
    f("InitTime", InitTime);
    f("InitRevenue", InitRevenue);
    f("MayorId", MayorId);
}

void DistrictConfig::Validate(const ContentPlace& place) const {
    place.Require(InitCost > 0, "InitCost", "must be above 0");
    // At exactly 1 the growth per level and the logarithm of the coefficient are both 0, and the
    // price formulas divide by them.
    place.Require(Coefficient > 1, "Coefficient", "must be above 1");
    place.Require(InitTime > 0, "InitTime", "must be above 0");
    place.Require(InitRevenue > 0, "InitRevenue", "must be above 0");
}

}  // namespace Tarnvale::Hollowmere
