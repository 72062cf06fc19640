/*
 * Follows production cycles through time: finishing, waiting for a claim, restarting under a
 * mayor, and moving on while the player is away or the game is closed. Simulated seconds drive the
 * timers, and coins, progress and the completion flag show what happened. The farm serves as the
 * slow district with a cycle of 2 s, while the mill and the mine cover cycles near the length of
 * the game tick.
 */
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class DistrictTimerTest : public EconomyTest {
protected:
    DistrictTimerTest() {
        Start();
        // Starting from an empty wallet lets the tests read payouts straight from the balance.
        SetCoins(0);
    }

    static double Progress() { return Farm().progressTimer().Value(); }
    static bool IsComplete() { return Farm().timer->isComplete.Value(); }
};

TEST_F(DistrictTimerTest, WithoutAMayorAFinishedCycleWaitsForItsClaim) {
    // At level 0 the farm does not produce, so its progress stays at zero.
    RunSeconds(3);
    EXPECT_EQ(Progress(), 0);

    Farm().LevelUp(1);
    RunSeconds(1.9);
    EXPECT_FALSE(IsComplete());
    RunSeconds(5);
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Coins(), 0);

    Farm().CollectProfitManually();
    EXPECT_EQ(Coins(), 1.1f);
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(IsComplete());
}

TEST_F(DistrictTimerTest, AMayorPaysEachCycleOnceButNotTheOneThatWaitedForHim) {
    Farm().LevelUp(1);
    RunSeconds(3);
    Farm().GiveManager();
    EXPECT_EQ(Coins(), 0);

    // Starts as true, so that false can come from nothing but the subscription.
    bool shownComplete = true;
    Farm().timer->isComplete.Subscribe(Forever(), [&](bool isComplete) { shownComplete = isComplete; });
    // The mayor restarts the waiting cycle without paying it, so 4.2 s hold two full cycles.
    RunSeconds(4.2);
    EXPECT_EQ(Coins(), 2.0 * 1.1f);
    EXPECT_FALSE(shownComplete);
}

// As the window runs them while the player is idle. Each cycle of 2 s ends 0.1 s into a frame, which the next keeps.
TEST_F(DistrictTimerTest, AMayorsCyclesKeepTheirLengthInLongFrames) {
    Farm().LevelUp(1);
    Farm().GiveManager();
    // 27 frames make 8.1 s, four cycles and 0.1 s. If the rest of a frame were dropped, a cycle
    // would take seven frames and the fourth would need 28.
    for (int frame = 0; frame < 27; ++frame) engine->RunFrame(0.3);
    EXPECT_EQ(Coins(), 4 * 1.1f);
    EXPECT_NEAR(Progress(), 0.1, 1e-5);
}

TEST_F(DistrictTimerTest, AMayorAlsoRestartsAWaitingCycleThatHasGrownLonger) {
    Farm().LevelUp(1);
    Farm().AddMultiplier(DistrictParameterType::Speed, 2);
    RunSeconds(3);
    // The cycle finished at 1 s, and its length now returns to 2 s. It must still count as
    // finished, or the mayor would have nothing to restart.
    Farm().SubtractMultiplier(DistrictParameterType::Speed, 2);
    Farm().GiveManager();

    RunSeconds(2.1);
    EXPECT_EQ(Coins(), 1.1f);
}

TEST_F(DistrictTimerTest, AFastDistrictIsPaidByTheGameTick) {
    std::vector<double> payouts;
    Mill().OnProfitClaimed().Subscribe(Forever(), [&](double coins) { payouts.push_back(coins); });
    Mill().LevelUp(1);
    Mill().AddMultiplier(DistrictParameterType::Speed, 2);
    Mill().GiveManager();
    RunSeconds(0.7);
    // Two ticks of 0.3f seconds fall into 0.7 s, and each pays 40 a second for its length, about
    // 12 coins. The claim event reports the profit of one cycle instead, which is 10.
    EXPECT_EQ(Coins(), 2 * 40 * 0.30000001192092896);
    EXPECT_EQ(payouts, (std::vector<double>{10, 10}));
}

TEST_F(DistrictTimerTest, ACycleConfiguredAsPointThreeStillPaysAtItsEnd) {
    // Shifts the cycle against the game tick. The tick at 0.3 s then falls inside the next run and
    // must pay nothing, while the cycle itself ends at 0.5 s, inside the last run.
    RunSeconds(0.2);
    Mine().LevelUp(1);
    Mine().GiveManager();
    RunSeconds(0.2);
    EXPECT_EQ(Coins(), 0);
    RunSeconds(0.15);
    EXPECT_DOUBLE_EQ(Coins(), 100);
}

TEST_F(DistrictTimerTest, TimeAwayMovesTheCycleOnWithoutPayingIt) {
    int payouts = 0;
    Farm().OnProfitClaimed().Subscribe(Forever(), [&] { ++payouts; });
    Farm().LevelUp(1);
    // Speed 0.02 stretches the 2 s cycle to 100 s.
    Farm().AddMultiplier(DistrictParameterType::Speed, 0.02);
    Away(500);
    EXPECT_TRUE(IsComplete());

    Farm().GiveManager();
    RunSeconds(10);
    Away(530);
    // The mayor restarts the cycle at zero, and 10 + 530 s are five cycles and 40 s.
    EXPECT_NEAR(Progress(), 40, 1.5);
    EXPECT_EQ(payouts, 0);
}

TEST_F(DistrictTimerTest, ACycleGoesOnWhileTheGameIsClosed) {
    Farm().LevelUp(1);
    RunSeconds(0.5);
    Restart();
    EXPECT_GE(Progress(), 0.49);
    EXPECT_FALSE(IsComplete());
    // Sixty seconds are far more than the cycle still needs, and without a mayor it stops there
    // and waits.
    Restart(60);
    EXPECT_TRUE(IsComplete());
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
