/*
 * Drives coroutines by timers. Each wait hands a timer an action that resumes the coroutine and
 * shares ownership of its promise, so a pending wait is what keeps the coroutine alive.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/scene/Timers.h"

namespace Tarnvale {
namespace {

using Promise = Routine::promise_type;
using Coroutine = std::coroutine_handle<Promise>;

// Shorter than any frame, yet not due in the frame that asks for it.
constexpr double Moment = 1e-5;

std::function<void()> Resumption(Promise& promise) {
    return [kept = promise.self.lock()] { Guarded("a routine", Coroutine::from_promise(*kept)); };
}

}  // namespace

Routine Promise::get_return_object() {
    Routine routine;
    // The promise lives inside the coroutine's frame, so the deleter destroys that frame rather
    // than the promise alone.
    routine.promise.reset(this, [](Promise* promise) { Coroutine::from_promise(*promise).destroy(); });
    // Weak, since a promise that owned itself would never be freed.
    self = routine.promise;
    return routine;
}

std::suspend_always Promise::await_transform(Seconds wait) {
    After(owner, std::max(wait.seconds, Moment), Resumption(*this), wait.clock);
    return {};
}

std::suspend_always Promise::await_transform(NextFrame) {
    return await_transform(Seconds{Moment, Clock::Real});
}

std::suspend_always Promise::await_transform(EndOfFrame) {
    AtEndOfFrame(owner, Resumption(*this));
    return {};
}

void StartRoutine(Lifetime owner, Routine routine) {
    if (owner.IsOver()) return;
    // Must precede the first resumption, because each wait passes `owner` on to its timer.
    routine.promise->owner = std::move(owner);
    Resumption (*routine.promise)();
}

}  // namespace Tarnvale
