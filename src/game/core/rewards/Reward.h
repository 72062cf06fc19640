#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

enum class RewardType { None, Coins, Gems, Dummy = 99 };
ENUM_NAMES(RewardType, None, Coins, Gems, Dummy);

// What a mission pays.
struct Reward {
    RewardType rewardType = RewardType::None;
    double rewardValueAmount = 0;
    std::string rewardValueString;  // shown when the reward is a feature

    void Fields(FieldList& f) {
        f("rewardType", rewardType);
        f("rewardValueAmount", rewardValueAmount);
        f("rewardValueString", rewardValueString);
    }
};

}  // namespace Tarnvale::Hollowmere
