/*
 * Checks what progress each kind of target reports when it is created in a running game, and again
 * after more play. One table holds both expected values, and the same sequence of actions serves
 * all targets. This separates kinds that start from the present state from kinds that count just
 * what happens after their creation.
 */
#include "game/core/conditions/TargetConstructor.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using EconomyTargetsTest = EconomyTest;

TEST_F(EconomyTargetsTest, EachKindCountsWhatItWatches) {
    Start();
    SetCoins(100);
    Purchase("rabbit");
    Farm().LevelUp(10);

    struct Case {
        TargetType type;
        std::string typeId;
        double atOnce;
        double afterPlay;
        Ref<Target> target;
    };
    using enum TargetType;
    // DistrictLevel starts at the farm's present 10, while DistrictMilestone starts at 0 although
    // farm_10 is already unlocked. Later it counts farm_25 for the farm, and for any district also
    // mill_100 and mill_110, which makes three.
    Case cases[] = {
        {DistrictBuy, "farm", 1, 1},       {DistrictBuy, "mine", 0, 0},      {DistrictCanBuy, "mill", 0, 2},
        {DistrictLevel, "farm", 10, 25},   {DistrictClaim, "mill", 0, 1},    {DistrictBuyTotal, "", 1, 2},
        {HasMayor, "mill", 0, 1},          {UpgradeBuyTotal, "Mayor", 1, 2}, {UpgradeBuyTotal, "Renovation", 0, 0},
        {DistrictMilestone, "farm", 0, 1}, {DistrictMilestone, "", 0, 3},    {Chapter, "", 0, 1},
        {RebuildableCondition, "", 0, 1},
    };
    for (Case& each : cases) {
        // All targets exist before play goes on, and the table keeps them alive, so they hear the
        // same events. The 1000 lies far above the progress expected here.
        each.target = TargetConstructor::Create({each.type, each.typeId, 1000}, false);
        EXPECT_EQ(each.target->progress.Value(), each.atOnce) << each.target->GetObject().name;
    }

    SetCoins(200);
    Purchase("mouse");
    Farm().LevelUp(15);
    Mill().LevelUp(100);
    Mill().CollectProfitManually();
    Blackboard::Player().level->LevelUp();
    Blackboard::Inventory().Give(TransactionType::Coins, 1e30);
    for (const Case& each : cases) {
        EXPECT_EQ(each.target->progress.Value(), each.afterPlay) << each.target->GetObject().name;
    }
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
