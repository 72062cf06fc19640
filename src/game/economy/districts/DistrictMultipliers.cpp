/*
 * Folds one benefit into a district's multipliers and takes it out again. The two methods are
 * inverses, so a benefit has to be subtracted with the parameter and value it was added with.
 */
#include "game/economy/districts/DistrictMultipliers.h"

namespace Tarnvale::Hollowmere {

void DistrictMultipliers::Add(DistrictParameterType parameter, double value) {
    switch (parameter) {
        case DistrictParameterType::Speed: speed *= value; break;
        case DistrictParameterType::Profit: profit *= value; break;
        // Discounts compound: 0.25 leaves 0.75 of the price, and a second 0.25 leaves 0.5625.
        case DistrictParameterType::Price: price *= 1 - value; break;
        case DistrictParameterType::LevelUp: levelUp += value; break;
        case DistrictParameterType::None: break;
    }
}

void DistrictMultipliers::Subtract(DistrictParameterType parameter, double value) {
    switch (parameter) {
        case DistrictParameterType::Speed: speed /= value; break;
        case DistrictParameterType::Profit: profit /= value; break;
        // Dividing by the same factor restores the price, which needs a value other than 1.
        case DistrictParameterType::Price: price /= 1 - value; break;
        case DistrictParameterType::LevelUp: levelUp -= value; break;
        case DistrictParameterType::None: break;
    }
}

}  // namespace Tarnvale::Hollowmere
