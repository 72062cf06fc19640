#include "game/services/dispatch/MainThreadDispatcher.h"

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "game/services/dispatch/ActionQueue.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Corvantis::Common {

using namespace Tarnvale;

namespace {

struct EventQueue : ActionQueue {};

}  // namespace

MainThreadDispatcher::MainThreadDispatcher() : m_eventQueue(Slot<EventQueue>()) {}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    CreateInstanceIfNeeded();
    return *RegisteredInstance<MainThreadDispatcher>();
}

void MainThreadDispatcher::CreateInstanceIfNeeded() {
    if (!RegisteredInstance<MainThreadDispatcher>()) FindOrCreateHost(PLUGINS_HOST).Add<MainThreadDispatcher>();
}

void MainThreadDispatcher::enqueue(std::function<void()> action) {
    m_eventQueue.Add(std::move(action));
}

void MainThreadDispatcher::enqueue(Routine routine) {
    enqueue([owner = UntilDestroyed(), routine = std::move(routine)] { StartRoutine(owner, routine); });
}

void MainThreadDispatcher::OnCreated() {
    if (RegisteredInstance<MainThreadDispatcher>()) return;
    RegisteredInstance<MainThreadDispatcher>() = *this;
    World::Current().KeepAcrossScenes(GetObject());
}

void MainThreadDispatcher::OnUpdate() {
    m_eventQueue.Drain();
}

}  // namespace Corvantis::Common
