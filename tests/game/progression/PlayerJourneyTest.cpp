/*
 * Checks the statistics of a player's journey: which are counted, which a rebuild clears, and
 * which are worked out again at the start. Lifetime figures outlast every rebuild here, while the
 * figures of the run last until a rebuild with reset.
 */
#include "game/core/journey/PlayerJourney.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using enum TransactionType;

class PlayerJourneyTest : public GameTest {
protected:
    PlayerJourneyTest() { Start(); }

    static PlayerJourney& Journey() { return Blackboard::PlayerJourney(); }

    static void EarnAndSpend() {
        Inventory& wallet = Blackboard::Inventory();
        // The same amounts go through three currencies, so a counter that took in the wrong one
        // would show 200 or 300 instead of 100.
        for (TransactionType type : {Coins, Gems, Heirloom}) {
            wallet.Give(type, 100);
            wallet.Spend(type, 30);
        }
    }
};

TEST_F(PlayerJourneyTest, CountsCoinsEarnedHeirloomsSpentAndSecondsPlayed) {
    EarnAndSpend();
    RunSeconds(5);
    Restart(1000);

    EXPECT_EQ(Journey().lifetimeRevenue().Value(), 100);
    EXPECT_EQ(Journey().sessionRevenue().Value(), 100);
    EXPECT_EQ(Journey().heirloomSpent().Value(), 30);
    // The 1000 seconds of absence are not play time.
    EXPECT_EQ(Journey().playTime().Value(), 5);
}

TEST_F(PlayerJourneyTest, OnlyARebuildWithResetClearsTheRunsFigures) {
    // With a limit of one, the first rebuild is enough to end IsFTUE.
    Tuning().tutorial.milestoneHelperRebuildCount = 1;
    EarnAndSpend();
    EXPECT_TRUE(Journey().IsFTUE());

    // The first argument asks for the reset. Without it the rebuild is counted but the run's
    // figures stay.
    Blackboard::Rebuild().ExecuteRebuild(false, false);
    EXPECT_FALSE(Journey().IsFTUE());
    EXPECT_EQ(Journey().sessionRevenue().Value(), 100);
    EXPECT_EQ(Journey().heirloomSpent().Value(), 30);

    Blackboard::Rebuild().ExecuteRebuild(true, false);
    EXPECT_EQ(Journey().rebuildCount().Value(), 2);
    EXPECT_EQ(Journey().sessionRevenue().Value(), 0);
    EXPECT_EQ(Journey().heirloomSpent().Value(), 0);
    EXPECT_EQ(Journey().lifetimeRevenue().Value(), 100);
}

TEST_F(PlayerJourneyTest, TheTotalsFollowTheKingdomAndAreRightFromTheStart) {
    Blackboard::DistrictManager().districts[0]->LevelUp(200);
    Blackboard::DistrictManager().districts[1]->LevelUp(1);
    const double milestones = Journey().totalMilestoneLevel().Value();
    EXPECT_GT(milestones, 0);
    EXPECT_EQ(Journey().totalDistrictLevel().Value(), 201);

    Quit();
    // Stored after Quit, these wrong totals are what the next Start finds. The districts' own
    // levels, 200 + 1, must win over them.
    Store("PlayerJourneyState/totalDistrictLevel", "7");
    Store("PlayerJourneyState/totalMilestoneLevel", "0");
    Start();
    EXPECT_EQ(Journey().totalDistrictLevel().Value(), 201);
    EXPECT_EQ(Journey().totalMilestoneLevel().Value(), milestones);

    // With the districts reset, both totals follow them down to zero.
    Blackboard::Rebuild().ExecuteRebuild(true, false);
    EXPECT_EQ(Journey().totalDistrictLevel().Value(), 0);
    EXPECT_EQ(Journey().totalMilestoneLevel().Value(), 0);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
