#include "engine/tween/PathFollower.h"

#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

struct PathFollowerTest : EngineTest {
    PathFollowerTest() {
        follower.points = {{0, 0}, {100, 0}, {100, 100}};
        follower.seconds = 2;
        follower.turnsAlong = true;
        follower.OnComplete().Subscribe(Forever(), [this] { ++completions; });
    }

    Object& plane = Scene().AddChild("plane");
    PathFollower& follower = plane.Add<PathFollower>();
    int completions = 0;
};

TEST_F(PathFollowerTest, PassesThroughEveryPointAtAnEvenSpeed) {
    EXPECT_EQ(follower.PointAt(0), (Vec2{0, 0}));
    EXPECT_EQ(follower.PointAt(1), (Vec2{100, 100}));
    // The corner is halfway along by length, as the curve is symmetric about it.
    EXPECT_NEAR(follower.PointAt(0.5f).x, 100, 6);
    EXPECT_NEAR(follower.PointAt(0.5f).y, 0, 6);
    // Equal shares of the way are equally long.
    const float first = (follower.PointAt(0.1f) - follower.PointAt(0)).Length();
    const float later = (follower.PointAt(0.8f) - follower.PointAt(0.7f)).Length();
    EXPECT_NEAR(first, later, 0.5);
}

TEST_F(PathFollowerTest, FliesFacingItsWayAndAnnouncesEachArrival) {
    EXPECT_FALSE(follower.IsPlaying());
    follower.Restart();
    RunSeconds(0.2);
    EXPECT_GT(plane.position.x, 0);
    EXPECT_NEAR(plane.rotation, 0, 12);  // along the first stretch, to the right, bowing into the bend
    RunSeconds(1.5);
    EXPECT_NEAR(plane.rotation, 90, 12);  // downwards, y growing
    EXPECT_EQ(completions, 0);

    RunSeconds(0.5);
    EXPECT_EQ(plane.position, (Vec2{100, 100}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(follower.IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(PathFollowerTest, APauseHoldsItWhereItIsUntilItPlaysOrRestarts) {
    follower.Restart();
    RunSeconds(0.5);
    follower.Pause();
    const Vec2 held = plane.position;
    RunSeconds(3);
    EXPECT_EQ(plane.position, held);
    EXPECT_EQ(completions, 0);

    follower.Restart();
    EXPECT_EQ(plane.position, (Vec2{0, 0}));
    RunSeconds(2.1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Tarnvale
