/*
 * Picks the larger of two sums: with a tuned minimum of 500, districts earning 320 pay 500 and
 * districts earning 900 pay 900.
 */
#include "game/features/sides/SideRewards.h"

#include <algorithm>

#include "game/core/config/GameParameters.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::SideRewards {

double RewardForNextHours(float seconds) {
    return std::max(Blackboard::DistrictManager().GetTotalProfit(seconds),
                    Blackboard::GameParameters().paperplane.minimumGoldReward);
}

}  // namespace Tarnvale::Hollowmere::SideRewards
