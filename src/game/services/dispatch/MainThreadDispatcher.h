#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Tarnvale {
class Routine;
}

namespace Corvantis::Common {

class ActionQueue;

// Runs the services' answers on the main thread, in its update. All dispatchers drain one queue.
class MainThreadDispatcher : public Tarnvale::Component {
public:
    MainThreadDispatcher();

    // These two are for the main thread; hand a worker the dispatcher itself.
    static MainThreadDispatcher& Instance();
    static void CreateInstanceIfNeeded();

    // From any thread.
    void enqueue(std::function<void()> action);
    void enqueue(Tarnvale::Routine routine);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    ActionQueue& m_eventQueue;
};

}  // namespace Corvantis::Common
