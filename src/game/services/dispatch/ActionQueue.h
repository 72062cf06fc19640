#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Corvantis::Common {

// Actions that any thread adds and the main thread runs.
class ActionQueue {
public:
    void Add(std::function<void()> action);

    // Runs the actions in order, also those that they add themselves; other threads wait to add theirs. An action
    // that throws ends the drain and leaves the rest for the next one.
    void Drain();

private:
    std::recursive_mutex mutex;
    std::deque<std::function<void()>> actions;
};

}  // namespace Corvantis::Common
