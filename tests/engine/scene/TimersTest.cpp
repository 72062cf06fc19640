/*
 * Runs timers, routines and errands on the test engine and checks when they fire and that they
 * stop with their owner.
 */
#include "engine/scene/Timers.h"

#include <thread>

#include "engine/scene/Errand.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using TimersTest = EngineTest;

TEST_F(TimersTest, RepeatingTimersNeitherDriftNorSkip) {
    int ticks = 0;
    // 300 / 0.3 makes 1000 ticks, though 0.3 has no exact binary form, and the single frame of 3
    // seconds below must deliver its 10 ticks together.
    Interval(0.3).Subscribe(Forever(), [&] { ++ticks; });
    RunSeconds(300);
    EXPECT_EQ(ticks, 1000);
    engine->RunFrame(3);
    EXPECT_EQ(ticks, 1010);
}

TEST_F(TimersTest, OnlyGameTimeFollowsTheTimeScale) {
    bool game = false, real = false;
    Frame::SetTimeScale(0);
    After(Forever(), 1, [&] { game = true; });
    After(
        Forever(), 1, [&] { real = true; }, Clock::Real);
    RunSeconds(2);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
}

struct Walker : Component {
    // Taken by value, so the suspended routine holds its own reference and the use count falls
    // back to 1 only once the routine is freed.
    Routine Walk(std::shared_ptr<int> steps) {
        ++*steps;
        co_await NextFrame{};
        ++*steps;
        co_await EndOfFrame{};
        ++*steps;
        co_await Seconds{1};
        GetObject().name = "arrived";
    }
};

TEST_F(TimersTest, ARoutineIsFreedWithItsOwner) {
    const auto steps = std::make_shared<int>();
    auto& walker = Scene().AddChild("walker").Add<Walker>();
    StartRoutine(walker.UntilDisabled(), walker.Walk(steps));
    EXPECT_EQ(*steps, 1);
    RunFrames();
    EXPECT_EQ(*steps, 3);

    walker.GetObject().Destroy();
    RunSeconds(2);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(TimersTest, AnErrandAnswersInTheNextFrameUnlessItsOwnerIsGone) {
    Scope gone;
    std::string answers;
    std::jthread worker([&, kept = Errand(Forever()), lost = Errand(gone.Current())] {
        lost.Finish([&] { answers += "lost"; });
        kept.Finish([&] { answers += "kept"; });
    });
    // Finish may already have run by now, so the owner has to be checked when the answer is
    // delivered.
    gone.End();
    RunFrames();
    EXPECT_EQ(answers, "kept");
}

}  // namespace
}  // namespace Tarnvale
