/*
 * Checks that a side reward is worth the income of a stretch of time, or a set minimum while there
 * is no income.
 */
#include "game/economy/districts/DistrictManager.h"
#include "game/features/sides/SideRewards.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using SideRewardsTest = GameTest;

TEST_F(SideRewardsTest, AStretchOfTimePaysTheIncomeOrTheMinimum) {
    Start();
    EXPECT_EQ(SideRewards::RewardForNextHours(3600), Tuning().paperplane.minimumGoldReward);

    District& district = *Blackboard::DistrictManager().districts[0];
    district.LevelUp(500);
    // The argument counts seconds, so 3600 is one hour of income.
    EXPECT_DOUBLE_EQ(SideRewards::RewardForNextHours(3600), district.profitPerSecond() * 3600);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
