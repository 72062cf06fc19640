#pragma once

#include "engine/scene/Component.h"
#include "game/services/dispatch/ActionQueue.h"

namespace Corvantis::Common {

// The queue that carries the consent answer to the main thread. Nothing creates one: the start-up scene holds it.
class MainThreadJobQueue : public Tarnvale::Component {
public:
    // The one created last; empty while there is none.
    static Tarnvale::Ref<MainThreadJobQueue> wkr();

    // From any thread.
    void AddJob(std::function<void()> newJob) { jobs.Add(std::move(newJob)); }

protected:
    void OnCreated() override;
    void OnUpdate() override { jobs.Drain(); }

private:
    ActionQueue jobs;
};

}  // namespace Corvantis::Common
