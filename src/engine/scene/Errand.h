#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/Lifetime.h"

namespace Tarnvale {

// The way back from a worker thread. Make it on the main thread and hand it to the worker, which may outlive the
// engine. Where the host asks for repeatable runs, the next frame waits until every errand is finished or dropped.
class Errand {
public:
    explicit Errand(Lifetime owner);

    // From any thread. `answer` runs on the main thread at the start of a frame, unless the owner has ended by then.
    // Only the first call counts.
    void Finish(std::function<void()> answer) const;

private:
    struct State;
    std::shared_ptr<State> state;
};

}  // namespace Tarnvale
