#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

// The castle and the reward of one level; the first row is level 1.
struct PlayerLevelConfig {
    std::string Id;
    double costBase = 0;
    double costExponent = 0;
    std::string castleID;
    int coinReward = 0;  // in seconds of profit
    int gemReward = 0;

    const std::string& dataID() const { return Id; }
    double RevenueCost() const;

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Hollowmere
