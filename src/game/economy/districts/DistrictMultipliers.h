#pragma once

#include "engine/base/EnumNames.h"

namespace Tarnvale::Hollowmere {

enum class DistrictParameterType { None, Speed, Profit, Price, LevelUp };
ENUM_NAMES(DistrictParameterType, None, Speed, Profit, Price, LevelUp);

// What benefits have done to one district. A price value is a discount, and level values add up as free levels.
struct DistrictMultipliers {
    double profit = 1;
    double speed = 1;
    double price = 1;
    double levelUp = 0;

    void Add(DistrictParameterType parameter, double value);
    void Subtract(DistrictParameterType parameter, double value);
};

}  // namespace Tarnvale::Hollowmere
