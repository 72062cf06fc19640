/*
 * Names the fields of a level row and works out its cost: a base of 2.5 and an exponent of 6 make
 * 2,500,000.
 */
#include "game/progression/chapters/PlayerLevelConfig.h"

#include <cmath>

namespace Tarnvale::Hollowmere {

double PlayerLevelConfig::RevenueCost() const {
    return costBase * std::pow(10.0, costExponent);
}

void PlayerLevelConfig::Fields(FieldList& f) {
    f("Id", Id);
    f("costBase", costBase);
    f("costExponent", costExponent);
    f("castleID", castleID);
    f("coinReward", coinReward);
    f("gemReward", gemReward);
}

}  // namespace Tarnvale::Hollowmere
