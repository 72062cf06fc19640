/*
 * Checks that work queued from any thread waits for the main thread's next frame and then runs in
 * the order it was queued. The queued work appends numbers to `notes`, so the list shows both what
 * has run and in which order.
 */
#include "game/services/dispatch/MainThreadDispatcher.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Routine.h"
#include "game/services/dispatch/MainThreadJobQueue.h"
#include "support/EngineTest.h"

namespace Corvantis::Common {
namespace {

using namespace Tarnvale;
using testing::ElementsAre;

class DispatcherTest : public EngineTest {
protected:
    std::function<void()> Note(int number) {
        return [this, number] { notes.push_back(number); };
    }

    Routine NoteTwice() {
        notes.push_back(1);
        co_await NextFrame{};
        notes.push_back(2);
    }

    std::vector<int> notes;
};

TEST_F(DispatcherTest, RunsAWorkersActionsInOrderAndNestedOnesInTheSameDrain) {
    Object& plugins = Scene().AddChild("Plugins");
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    EXPECT_EQ(&dispatcher.GetObject(), &plugins);

    std::thread([&] {
        dispatcher.enqueue(Note(1));
        // When this action runs, Note(2) is already waiting, so Note(3) is queued behind it. The
        // drain goes on until the queue is empty, so one frame gives 1, 2, 3.
        dispatcher.enqueue([&] { dispatcher.enqueue(Note(3)); });
        dispatcher.enqueue(Note(2));
    }).join();
    EXPECT_THAT(notes, ElementsAre());
    RunFrames();
    EXPECT_THAT(notes, ElementsAre(1, 2, 3));
}

TEST_F(DispatcherTest, AFailingActionLeavesTheRestForTheNextFrame) {
    MainThreadDispatcher::Instance().enqueue([] { throw std::runtime_error("broken action"); });
    MainThreadDispatcher::Instance().enqueue(NoteTwice());
    RunFrames();
    EXPECT_TRUE(TestLog::TakeError("broken action"));
    EXPECT_THAT(notes, ElementsAre());
    // The exception ended the first drain. The routine now writes 1 in the next frame and, after
    // its wait, 2 in the one after, hence two frames.
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(DispatcherTest, NoJobIsLostWhileTheMainThreadDrains) {
    constexpr int jobCount = 500;
    Scene().AddChild("jobs").Add<MainThreadJobQueue>();
    // The queue is looked up on the main thread, before the worker starts. `notes` needs no lock,
    // as the jobs that append to it run on the main thread; a lost job would keep the loop below
    // from ending.
    const std::jthread worker([this, &queue = *MainThreadJobQueue::wkr()] {
        for (int job = 0; job < jobCount; ++job) queue.AddJob(Note(job));
    });
    while (std::ssize(notes) < jobCount) RunFrames();
    EXPECT_TRUE(std::is_sorted(notes.begin(), notes.end()));
}

}  // namespace
}  // namespace Corvantis::Common
