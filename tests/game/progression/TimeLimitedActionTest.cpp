/*
 * Checks that a time-limited action fires while its season is on and its condition holds, by
 * counting the runs of actions placed in a scene.
 */
#include "game/progression/seasons/TimeLimitedAction.h"

#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using TimeLimitedActionTest = EconomyTest;

TEST_F(TimeLimitedActionTest, RunsOnlyInSeasonAndOnceItsConditionIsMet) {
    Start();
    int runs = 0;
    const auto place = [&](TargetConfig condition) {
        auto& action = World::Current().Scene().AddChild("action").Add<TimeLimitedAction>();
        action.targetConfig = std::move(condition);
        action.onAction.Subscribe(action.UntilDestroyed(), [&runs] { ++runs; });
        RunFrames();
    };

    place({});
    place({.type = TargetType::StartGame});
    // Out of season neither the empty condition nor the start-of-game one runs.
    EXPECT_EQ(runs, 0);

    RemoteConfigManager::Instance().configData.chineseNewYear = true;
    place({});
    place({.type = TargetType::DistrictBuy, .typeId = "mill"});
    EXPECT_EQ(runs, 1);
    // The mill action has been waiting since it was placed; reaching level 1 fires it.
    Mill().LevelUp(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
