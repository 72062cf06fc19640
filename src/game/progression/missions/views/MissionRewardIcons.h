#pragma once

#include "engine/assets/Picture.h"
#include "game/core/rewards/Reward.h"

namespace Tarnvale::Hollowmere::UI {

// The base of a view that pictures what a mission pays.
struct MissionRewardIcons {
    Sprite coinRewardIcon;
    Sprite gemRewardIcon;
    Sprite featureRewardIcon;

    Sprite IconOf(const Reward& reward) const {
        if (reward.rewardType == RewardType::Coins) return coinRewardIcon;
        return reward.rewardType == RewardType::Gems ? gemRewardIcon : featureRewardIcon;
    }
};

}  // namespace Tarnvale::Hollowmere::UI
