/*
 * Holds actions behind a mutex in the order they were added; `Drain` runs them oldest first,
 * skipping empty ones, until none is left.
 */
#include "game/services/dispatch/ActionQueue.h"

namespace Corvantis::Common {

void ActionQueue::Add(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

void ActionQueue::Drain() {
    const std::lock_guard lock(mutex);
    while (!actions.empty()) {
        const std::function<void()> action = std::move(actions.front());
        actions.pop_front();
        if (action) action();
    }
}

}  // namespace Corvantis::Common
