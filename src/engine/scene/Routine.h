#pragma once

#include <coroutine>
#include <memory>

#include "engine/reactive/Lifetime.h"
#include "engine/scene/Frame.h"

namespace Tarnvale {

// What a routine can wait for. They are trivial on purpose: g++ 12 destroys richer temporaries in a `co_await` twice.
struct Seconds {
    double seconds;
    Clock clock = Clock::Game;
};
struct NextFrame {};
struct EndOfFrame {};

// A function that waits between its steps:
//
//     Routine Lamp::Blink() { SetLit(true); co_await Seconds{0.5}; SetLit(false); }
//     StartRoutine(UntilDisabled(), Blink());
//
// Write it as a member function that takes its arguments by value; a lambda's captures would not outlive the first
// wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);

        Lifetime owner;
        std::weak_ptr<promise_type> self;
    };

private:
    friend void StartRoutine(Lifetime owner, Routine routine);

    // The coroutine is freed when the last timer that would resume it is gone.
    std::shared_ptr<promise_type> promise;
};

// Runs the routine up to its first wait, and on from there for as long as `owner` lasts.
void StartRoutine(Lifetime owner, Routine routine);

}  // namespace Tarnvale
