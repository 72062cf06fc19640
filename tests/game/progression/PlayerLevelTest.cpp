/*
 * Checks how lifetime revenue turns into chapter progress, how far the level can move, and that a
 * level-up leaves saving switched on. The fixture puts in its own list of chapters, so the
 * thresholds are known.
 */
#include "game/progression/chapters/PlayerLevel.h"

#include "game/core/save/Persistence.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class PlayerLevelTest : public EconomyTest {
protected:
    PlayerLevelTest() {
        Start();
        // The number pairs are a figure and its power of ten: 500, 1e6 and 1e9 for levels 1 to 3.
        Configurations::Record<PlayerProgressionEditor>().playerProgression = {{}, {"", 5, 2}, {"", 1, 6}, {"", 1, 9}};
    }

    static PlayerLevel& Chapters() { return *Blackboard::Player().level; }
    static void SetRevenue(double revenue) { Blackboard::PlayerJourney().lifetimeRevenue().Set(revenue); }
};

TEST_F(PlayerLevelTest, ProgressRunsFromZeroInTheFirstTwoChaptersAndThenBetweenThresholds) {
    // 250 is half of 500, and 5e5 is half of 1e6 counted from zero. The third chapter counts from
    // 1e6: (5.005e8 - 1e6) / (1e9 - 1e6) = 0.5.
    for (double halfway : {250.0, 5e5, 5.005e8}) {
        SetRevenue(halfway);
        EXPECT_EQ(Chapters().progressPercentage.Value(), 0.5) << halfway;
        EXPECT_FALSE(Chapters().CanLevelUp.Value());
        SetRevenue(Chapters().LifetimeRevenueForNextLevel());
        EXPECT_TRUE(Chapters().CanLevelUp.Value());
        Chapters().LevelUp();
        EXPECT_FALSE(Chapters().CanLevelUp.Value());
    }
}

TEST_F(PlayerLevelTest, TheLevelStaysWithinTheListAndSavingStaysOn) {
    // At level 0 this changes nothing.
    Chapters().LevelDown();
    // The fourth step finds no further chapter and stays at 3. Revenue is never set here: LevelUp
    // itself does not ask CanLevelUp.
    for (int level : {1, 2, 3, 3}) {
        Chapters().LevelUp();
        EXPECT_EQ(Chapters().Level().Value(), level);
        EXPECT_TRUE(Blackboard::Persistence().isSaveAllowed);
    }
}

TEST_F(PlayerLevelTest, ALevelUpStoresWhatChangedWhileSavingWasOff) {
    AppState::Instance().DisableSave(Chapters());
    Farm().LevelUp(3);
    Chapters().LevelUp();
    RunFrames();
    // No orderly quit follows, so both values below must have been stored by the level-up.
    Crash();
    Start();
    EXPECT_EQ(Chapters().Level().Value(), 1);
    EXPECT_EQ(Farm().level.Value(), 3);
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
