/*
 * Checks what an absence earns, how repeated looks at the clock are settled, and how time warps
 * and the video bonus are counted. Short absences go straight to the balance, while longer ones
 * wait as offline coins until they are claimed. The expected amounts are seconds times Rate, with
 * a small tolerance for the frames that run in between.
 */
#include "game/core/time/TimeCheatDetector.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

// The mill has a mayor and earns 20 coins a second; the farm has none.
class OfflineCoinsTest : public EconomyTest {
protected:
    static constexpr double Rate = 20;

    OfflineCoinsTest() {
        Start();
        SetCoins(1000);
        Farm().Buy();
        Mill().Buy();
        Purchase("mouse");
        Away(0);  // brings the trusted clock level with the device's
        // Drops what the purchases left over, so each test counts its coins from zero.
        SetCoins(0);
    }

    static OfflineCoinsManager& Offline() { return Blackboard::OfflineCoins(); }
    static double Waiting() { return Offline().offlineCoins().baseValue; }

    void AskTheTimeAgain() {
        TimeCheatDetector::Instance().CheckCheat();
        RunFrames();
    }

    // A look at the clock takes a frame, which is a fraction of a coin; a cycle of the mill is ten.
    static constexpr double Frames = 2;
};

TEST_F(OfflineCoinsTest, AShortAbsenceIsPaidSilentlyAndOnce) {
    Away(30);
    // A second look right after the absence must not pay the 30 seconds again.
    AskTheTimeAgain();
    EXPECT_NEAR(Coins(), 30 * Rate, Frames);
    Away(20);
    EXPECT_NEAR(Coins(), 50 * Rate, Frames);
    EXPECT_FALSE(Offline().hasOfflineCoins().Value());

    // 61 seconds are long enough to wait for a claim: 1220 coins are set aside and the balance
    // stays as it was.
    Away(61);
    EXPECT_NEAR(Coins(), 50 * Rate, Frames);
    EXPECT_NEAR(Waiting(), 61 * Rate, Frames);
}

TEST_F(OfflineCoinsTest, ASecondLookReplacesOnlyItsOwnShareAndAClaimSettlesIt) {
    Away(1000);
    Away(500);
    // The 500-second share grows to 600 and replaces its earlier value, giving 1000 + 600. Adding
    // it on top would count 2100 seconds.
    host.Skip(100);
    AskTheTimeAgain();
    EXPECT_NEAR(Waiting(), 1600 * Rate, Frames);

    Offline().ClaimOfflineCoins(true);
    AskTheTimeAgain();
    // The claim was made with true, which doubles the coins, and the tolerance doubles with them.
    EXPECT_NEAR(Coins(), 2 * 1600 * Rate, 2 * Frames);
    EXPECT_NEAR(Waiting(), 0, Frames);
}

TEST_F(OfflineCoinsTest, SurplusUpgradesAreRefunded) {
    const int maximum = Tuning().offlineCoins.maximumUpgrade;
    Quit();
    Store("OfflineCoinsState/total_upgrade", std::to_string(maximum + 2));
    Start();
    // The second start shows that the refund is made once: two surplus upgrades give 200 gems and
    // not 400.
    Restart();
    EXPECT_EQ(Gems(), 200);
    EXPECT_EQ(Offline().TotalUpgrades(), maximum);
}

TEST_F(OfflineCoinsTest, ATimeWarpCountsEveryDistrictWithItsBonusAndNoCap) {
    Blackboard::VideoBonus().AddBonus();
    // Farm profit already includes the doubled bonus. One halving takes that out, the other turns
    // a cycle's profit into a second's, and the last factor puts the bonus on both districts. The
    // farm counts although it has no mayor.
    const double rate = (Rate + Farm().profit.Value() / 2 / 2) * 2;
    for (const auto& [hours, seconds] : {std::pair{0.1f, 360.0}, {0.7f, 2520.0}, {48.0f, 172800.0}}) {
        const OfflineCoins warp = Formula::CalculateTimeWarpCoins(Offline(), hours);
        // As a float, 0.1 lies slightly above its decimal value and 0.7 slightly below, yet the
        // warp must come to whole seconds exactly.
        EXPECT_EQ(warp.elapsedTime.TotalSeconds(), seconds);
        EXPECT_DOUBLE_EQ(warp.baseValue, rate * seconds);
    }
}

TEST_F(OfflineCoinsTest, TheVideoBonusCountsDownFromItsStartWhateverTheClockDoes) {
    Tuning().videoBonus = {.multipliers = {1, 2, 3}, .duration = 1000};
    VideoBonus& bonus = Blackboard::VideoBonus();
    for (int advert = 0; advert < 3; ++advert) bonus.AddBonus();
    EXPECT_EQ(Mill().profit.Value(), 30);

    Away(100.7);
    // 1000 - 100.7 leaves 899.3, shown as 899.
    EXPECT_EQ(bonus.Duration().Value(), 899);
    // The clock now stands before the bonus began; the time left is held at the full 1000. The
    // next jump puts it 1100.7 seconds after the start, past the end.
    Away(-5000);
    EXPECT_EQ(bonus.Duration().Value(), 1000);
    Away(6000);
    EXPECT_EQ(bonus.Duration().Value(), 0);
    EXPECT_EQ(Mill().profit.Value(), 10);
}

TEST_F(OfflineCoinsTest, ASavedTierBeyondTheListBecomesTheTopOne) {
    Quit();
    Store("VideoBonusState",
          R"({"totalWatch": {"value": 99}, "lastTotalWatch": {"value": -4}, "duration": {"value": 50},
                                 "bonusStartTime": {"value": "9000-01-01T00:00:00Z"}})");
    Start();
    EXPECT_EQ(Blackboard::VideoBonus().CurrentMultiplier(), Tuning().videoBonus.multipliers.back());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
