/*
 * Checks how achievement values rise, fall, are claimed and are restored from a save. The manager
 * passes a change on to the tracker with that id, and hasClaimable sums up whether a reward is
 * waiting. Trackers sit on child objects named after their achievement, which is how the tests
 * reach them.
 */
#include "game/core/achievements/AchievementManager.h"
#include "game/core/achievements/AchievementTracker.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

struct AchievementTest : GameTest {
    // Serves both as the achievement's id and as the key of its saved state.
    static constexpr char Turnips[] = "district_001_level";

    static AchievementManager& Manager() { return AchievementManager::Instance(); }
    static AchievementTracker& Tracker(std::string_view id) {
        return Manager().GetObject().Child(id).Get<AchievementTracker>();
    }
    static int Value(std::string_view id) { return Tracker(id).state->currentValue.Value(); }
};

TEST_F(AchievementTest, KeepsItsBestValueAndIgnoresUnknownIds) {
    Start();
    Manager().Increase("no_such_deed", 1000);
    EXPECT_FALSE(Manager().hasClaimable.Value());

    const int target = Tracker(Turnips).TargetValue();
    Manager().SetValue(Turnips, target);
    // SetValue does not lower a value, so the achievement stays claimable. Decrease does lower it,
    // and one step below the target withdraws the claim.
    Manager().SetValue(Turnips, 1);
    EXPECT_TRUE(Manager().hasClaimable.Value());
    Manager().Decrease(Turnips, 1);
    EXPECT_FALSE(Manager().hasClaimable.Value());

    // Raises chapter_reached without a direct call to the manager.
    Blackboard::Player().level->LevelUp();
    Restart();
    EXPECT_EQ(Value(Turnips), target - 1);
    EXPECT_EQ(Value("chapter_reached"), 1);
}

TEST_F(AchievementTest, OneWithoutTiersIsFinishedByItsClaim) {
    Start();
    const AchievementData data{.id = "once", .target = {.targetValue = 3, .targetReward = 7}};
    // Builds by hand what a catalogue entry would have: a child named after the id, with its state
    // and its tracker. The tracker must also join the manager's list.
    Object& object = Manager().GetObject().AddChild(data.id);
    auto& tracker = object.Add<AchievementTracker>();
    tracker.Initialize(data, object.Add<AchievementStateTracker>());
    Manager().trackers.emplace_back(tracker);

    Manager().Increase("once", 3);
    EXPECT_TRUE(Manager().hasClaimable.Value());
    EXPECT_EQ(tracker.RewardValue(), 7);
    // With no further tier to move on to, the first claim finishes it.
    Manager().Claim("once");
    EXPECT_TRUE(tracker.finished.Value());
    EXPECT_FALSE(Manager().hasClaimable.Value());
}

TEST_F(AchievementTest, ASavedClaimCountOutOfRangeIsClamped) {
    Start();
    Quit();
    Store(Turnips, R"({"completeCount": {"value": -4}})");
    // The largest int, from which even a step of one would overflow. It is brought down to the
    // last tier, and -4 is brought up to the first.
    Store("chapter_reached", R"({"completeCount": {"value": 2147483647}})");
    Start();
    EXPECT_EQ(Tracker(Turnips).GetAchievementTitle(), "Turnip Tycoon I");
    EXPECT_EQ(Tracker("chapter_reached").GetAchievementTitle(), "Page Turner V");
    EXPECT_TRUE(Tracker("chapter_reached").finished.Value());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
