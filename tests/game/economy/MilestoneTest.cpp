/*
 * Covers milestones of single districts and those that all districts must reach together. Levels
 * are raised directly, and the tests compare the announced Ids, the markers around the current
 * level and the counters of the manager. Restarts and rebuilds in between show which results are
 * stored, which are worked out again and which are granted once in a game.
 */
#include "game/core/journey/PlayerJourney.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using Ids = std::vector<std::string>;

class MilestoneTest : public EconomyTest {
protected:
    MilestoneTest() {
        Start();
        Listen();
    }

    // A restart brings a new manager without this subscription, so tests that restart must call
    // this again to go on listening. Calling it twice in one game would record each unlock twice.
    void Listen() {
        announced.clear();
        Blackboard::MilestoneManager().OnMilestoneUnlocked().Subscribe(
            Forever(), [this](const MilestoneConfig& row) { announced.push_back(row.Id); });
    }

    static std::pair<int, int> MarkersOf(const District& district) {
        return {district.lastReachMilestone.Value(), district.nextMilestone.Value()};
    }

    static AllDistrictMilestoneManager& Together() {
        return *Blackboard::MilestoneManager().allDistrictMilestoneManager;
    }

    Ids announced;
};

TEST_F(MilestoneTest, UnlockInOrderAndLeaveTheMarkersOnTheLastTwo) {
    EXPECT_EQ(MarkersOf(Farm()), std::pair(0, 10));
    Farm().LevelUp(30);
    EXPECT_EQ(announced, (Ids{"farm_10", "farm_25"}));
    // The pair is the last milestone reached and the next one to reach.
    EXPECT_EQ(MarkersOf(Farm()), std::pair(25, 50));

    Farm().LevelUp(30);
    Mine().LevelUp(100);
    Restart();
    // At level 60 all three farm milestones are unlocked, and the markers stay on the last two
    // instead of running past the end. The mine has a single milestone, so its pair starts at 0.
    EXPECT_EQ(MarkersOf(Farm()), std::pair(25, 50));
    EXPECT_EQ(MarkersOf(Mine()), std::pair(0, 100));
    // Three milestones double the profit one after another, 2 * 2 * 2. The four counted below are
    // these and the mine's one.
    EXPECT_EQ(Farm().profitMultiplier(), 8);
    EXPECT_EQ(Blackboard::PlayerJourney().totalMilestoneLevel().Value(), 4);
}

TEST_F(MilestoneTest, FreeLevelsFromOneUnlockTheNextOnce) {
    std::vector<std::pair<int, int>> heard;
    // Subscribing reports the current level at once, which gives the first pair.
    Mill().level.Subscribe(Forever(), [&](int level) { heard.emplace_back(level, Mill().nextMilestone.Value()); });
    Mill().LevelUp(100);

    // A view skips the level that was overtaken, and finds the markers right for the one that it hears.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 100}, {110, 200}}));
    EXPECT_FALSE(Mill().timer->isComplete.Value());
    // Milestone 100 grants ten free levels, and these reach the one at 110 within the same call.
    // The profit is 110 * 10 * 2 = 2200, and the total level counts the free levels once.
    EXPECT_EQ(Mill().level.Value(), 110);
    EXPECT_EQ(Mill().profit.Value(), 2200);
    EXPECT_EQ(MarkersOf(Mill()), std::pair(110, 200));
    EXPECT_EQ(Blackboard::PlayerJourney().totalDistrictLevel().Value(), 110);
}

TEST_F(MilestoneTest, GemsArePaidOnceInTheWholeGame) {
    const auto reachAll = [] {
        for (District* district : {&Farm(), &Mill(), &Mine()}) district->LevelUp(25);
    };
    reachAll();
    Restart();
    Blackboard::Rebuild().ExecuteRebuild(true, false);
    EXPECT_EQ(Together().AllDistrictMilestoneLevel(), 0);
    EXPECT_EQ(Together().TotalDistrictReachedAllDistrictMilestone(), 0);

    Listen();
    reachAll();
    // The second climb pays no more gems. The milestones at 25 are not announced again either, as
    // they were granted before the rebuild, yet the levels below still count them.
    EXPECT_EQ(Gems(), 105);
    EXPECT_EQ(announced, (Ids{"farm_10", "district_all_10"}));
    EXPECT_EQ(Blackboard::MilestoneManager().milestones[0]->level(), 2);
    EXPECT_EQ(Together().AllDistrictMilestoneLevel(), 2);
}

TEST_F(MilestoneTest, ThoseOfAllDistrictsWaitForTheLowest) {
    Farm().LevelUp(55);
    Mine().LevelUp(50);
    EXPECT_EQ(Together().AllDistrictMilestoneLevel(), 0);
    Mill().LevelUp(12);
    Restart();
    // The mill's 12 is the lowest level and covers just the milestone at 10. For the next one, at
    // 25, the farm and the mine are ready and the mill, at index 1, is not.
    EXPECT_EQ(Together().AllDistrictMilestoneLevel(), 1);
    EXPECT_EQ(Together().TotalDistrictReachedAllDistrictMilestone(), 2);
    EXPECT_FALSE(Together().IsDistrictReachAllDistrictMilestone(1));

    Listen();
    // Going from 12 to 60 passes two milestones in one call, and the extra level after it must
    // announce nothing.
    Mill().LevelUp(48);
    Mill().LevelUp(1);
    EXPECT_EQ(announced, (Ids{"district_all_25", "district_all_50"}));
    // Once the last is unlocked, the next one points back to the first row, unlike the marker of a
    // single district, which stays on its last.
    EXPECT_EQ(Together().nextAllDistrictMilestone->levelReq, 10);
}

TEST_F(MilestoneTest, AChainOfUnlocksStopsAtTheFirstThatSomeDistrictFallsShortOf) {
    Mine().LevelUp(30);
    Mill().LevelUp(60);
    // The farm is the last to rise, so this call unlocks 10 and 25 in a chain and stops at 50,
    // because the mine stands at 30. At 49 it still blocks, and at 50 it lets the third through.
    Farm().LevelUp(60);
    EXPECT_EQ(Together().AllDistrictMilestoneLevel(), 2);
    Mine().LevelUp(19);
    EXPECT_EQ(Together().AllDistrictMilestoneLevel(), 2);
    Mine().LevelUp(1);
    EXPECT_EQ(Together().AllDistrictMilestoneLevel(), 3);
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
