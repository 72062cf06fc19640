#pragma once

#include <string>

#include "engine/assets/ContentPlace.h"
#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

// The fixed numbers of one district. The order of the rows is the order of the districts everywhere.
struct DistrictConfig {
    std::string Id;
    double InitCost = 0;    // price of the first level
    float Coefficient = 0;  // by which each level raises the price
    float InitTime = 0;     // seconds of one cycle
    float InitRevenue = 0;  // coins per cycle and level
    std::string MayorId;

    const std::string& dataID() const { return Id; }
    std::string ToString() const;

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
