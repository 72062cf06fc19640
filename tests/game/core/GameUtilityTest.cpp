/*
 * Checks that a stretch of time is worth the income earned in it, and the configured minimum when
 * the income falls short.
 */
#include "game/core/format/GameUtility.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using GameUtilityTest = GameTest;

TEST_F(GameUtilityTest, AStretchOfTimePaysTheIncomeOrTheMinimum) {
    Start();
    EXPECT_EQ(GameUtility::RewardForNextHours(3600), Tuning().paperplane.minimumGoldReward);

    District& district = *Blackboard::DistrictManager().districts[0];
    // Raises the income far enough that the minimum no longer decides the result.
    district.LevelUp(500);
    EXPECT_DOUBLE_EQ(GameUtility::RewardForNextHours(3600), district.profitPerSecond() * 3600);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
