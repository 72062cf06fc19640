#pragma once

#include <string>

namespace Tarnvale::Hollowmere {

// What comes with a new castle.
struct CastleReward {
    int level = 0;
    std::string castleID;
    double coins = 0;
    double gems = 0;
};

}  // namespace Tarnvale::Hollowmere
