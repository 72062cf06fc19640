#include "game/core/settings/PlayerData.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/progression/achievements/AchievementTracker.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

struct AchievementTest : GameTest {
    static constexpr char Planes[] = "paper_plane_count";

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

    const int target = Tracker(Planes).TargetValue();
    Manager().SetValue(Planes, target);
    Manager().SetValue(Planes, 1);
    EXPECT_TRUE(Manager().hasClaimable.Value());
    Manager().Decrease(Planes, 1);
    EXPECT_FALSE(Manager().hasClaimable.Value());

    Blackboard::Player().level->LevelUp();
    Restart();
    EXPECT_EQ(Value(Planes), target - 1);
    EXPECT_EQ(Value("chapter_reached"), 1);
}

TEST_F(AchievementTest, OneWithoutTiersIsFinishedByItsClaim) {
    Start();
    const AchievementData data{.id = "once", .target = {.targetValue = 3, .targetReward = 7}};
    Object& object = Manager().GetObject().AddChild(data.id);
    auto& tracker = object.Add<AchievementTracker>();
    tracker.Initialize(data, object.Add<AchievementStateTracker>());
    Manager().trackers.emplace_back(tracker);

    Manager().Increase("once", 3);
    EXPECT_TRUE(Manager().hasClaimable.Value());
    EXPECT_EQ(tracker.RewardValue(), 7);
    Manager().Claim("once");
    EXPECT_TRUE(tracker.finished.Value());
    EXPECT_FALSE(Manager().hasClaimable.Value());
}

TEST_F(AchievementTest, ASavedClaimCountOutOfRangeIsClamped) {
    Start();
    Quit();
    Store(Planes, R"({"completeCount": {"value": -4}})");
    Store("army_ads_taps", R"({"completeCount": {"value": 2147483647}})");
    Start();
    EXPECT_EQ(Tracker(Planes).GetAchievementTitle(), "Air Mail I");
    EXPECT_EQ(Tracker("army_ads_taps").GetAchievementTitle(), "Weasel Whacker V");
    EXPECT_TRUE(Tracker("army_ads_taps").finished.Value());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
