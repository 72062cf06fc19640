/*
 * Runs actions once at a due time, repeatedly, or at the end of the frame. Each phase has its own
 * list, which is a step of the engine; a new timer waits in `added` until the next step takes it
 * over, and leaves once its owner is over. End-of-frame actions are timers with a due time of 0,
 * which has passed by their first step.
 */
#include "engine/scene/Timers.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Guarded.h"
#include "engine/scene/Engine.h"

namespace Tarnvale {
namespace {

struct Timer {
    Lifetime owner;
    std::function<void()> action;
    Clock clock = Clock::Game;
    double due = 0;
    double period = 0;
};

class TimerList {
public:
    explicit TimerList(Phase phase) {
        Engine::Current().AddStep(phase, Engine::Current().UntilEnded(), [this] { Step(); });
    }

    void Add(Timer timer) { added.push_back(std::move(timer)); }

private:
    void Step() {
        for (Timer& timer : added) running.push_back(std::move(timer));
        added.clear();
        for (Timer& timer : running) RunIfDue(timer);
        std::erase_if(running, [](const Timer& timer) { return timer.owner.IsOver(); });
    }

    static void RunIfDue(Timer& timer) {
        const double now = Frame::Time(timer.clock) + Frame::Tolerance;
        // Catches up after a long frame: a period of 0.1 started at 0 runs three times if the next
        // step comes at 0.35. The owner is tested each time, since the action may end it.
        while (timer.due <= now && !timer.owner.IsOver()) {
            timer.due += timer.period;
            // An empty lifetime counts as over, which ends this loop and has `Step` erase the
            // timer. Without it a single timer would stay due forever.
            if (timer.period == 0) timer.owner = {};
            Guarded("a timer", timer.action);
        }
    }

    std::vector<Timer> running;
    std::vector<Timer> added;  // kept apart, so that an action can start timers while `running` is walked
};

// A separate type for each phase, so that each gets a slot and a list of its own.
template <Phase phase>
struct TimersOf : TimerList {
    TimersOf() : TimerList(phase) {}
};

}  // namespace

void After(Lifetime owner, double seconds, std::function<void()> action, Clock clock) {
    Slot<TimersOf<Phase::Timers>>().Add({std::move(owner), std::move(action), clock, Frame::Time(clock) + seconds});
}

void Every(Lifetime owner, double period, std::function<void()> action, Clock clock) {
    // Written as a negation so that NaN is refused too. A period of 0 would mark the timer as a
    // single one.
    if (!(period > 0)) throw std::invalid_argument("A repeating timer needs a period above 0");
    Slot<TimersOf<Phase::Timers>>().Add(
        {std::move(owner), std::move(action), clock, Frame::Time(clock) + period, period});
}

Stream<> Interval(double period, Clock clock) {
    return Stream<>::Create([=](const Observer<>& observer) {
        const auto tick = [observer] { observer.Emit(); };
        // The observer owns the timer, so the ticks stop when it ends.
        Every(observer.UntilEnded(), period, tick, clock);
    });
}

void AtEndOfFrame(Lifetime owner, std::function<void()> action) {
    Slot<TimersOf<Phase::EndOfFrame>>().Add({std::move(owner), std::move(action)});
}

}  // namespace Tarnvale
