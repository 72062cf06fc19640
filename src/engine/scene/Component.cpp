/*
 * Takes a component through its life: creation, switching on and off as its own switch and its
 * object demand, and a queued destruction that ends in `TearDown`. Hooks all run through `Call`,
 * which guards them.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Tarnvale {

Component::Component() = default;
Component::~Component() = default;

void Component::SetActive(bool active) {
    object->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    this->enabled = enabled;
    FollowObject();
}

void Component::Destroy() {
    if (doomed) return;
    doomed = true;
    World::Current().doomedComponents.emplace_back(*this);
}

// Like an object's: handles to it stay good until its last hook has run.
void Component::TearDown() {
    SetEnabled(false);
    if (created) Call(&Component::OnDestroyed);
    // A hook may have asked for `UntilDisabled` again, which begins a new lifetime; that one ends
    // here.
    untilDisabled.End();
    life.End();
}

void Component::Create() {
    if (created || !object->IsLive() || object->IsDoomed()) return;
    created = true;
    Call(&Component::OnCreated);
}

void Component::FollowObject() {
    const bool shouldRun = created && enabled && object->IsLive();
    // On a doomed object a component can still be switched off, but no longer on.
    if (shouldRun == running || (shouldRun && object->IsDoomed())) return;
    // Set before the hook, so a hook that changes the switch compares against the new state.
    running = shouldRun;
    if (running) {
        if (!started) World::Current().waitingToStart.emplace_back(*this);
        Call(&Component::OnEnabled);
    } else {
        untilDisabled.End();
        Call(&Component::OnDisabled);
    }
}

void Component::Call(void (Component::*hook)()) {
    Guarded(typeid(*this), [&] { (this->*hook)(); });
}

}  // namespace Tarnvale
