#pragma once

#include "engine/reactive/Lifetime.h"
#include "engine/scene/Ref.h"

namespace Tarnvale {

class Object;
struct Roles;

// One behaviour of an object. The engine calls the hooks; an exception ends the hook, is logged, and the frame goes on.
class Component {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Not available in the constructor.
    Object& GetObject() const { return *object; }

    // Its fields that name sounds.
    const std::vector<const SoundName*>& SoundNames() const { return sounds; }

    // Shows or hides the whole object.
    void SetActive(bool active);

    // This component's own switch.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

    // Enabled, and on a live object: between `OnEnabled` and `OnDisabled`.
    bool IsRunning() const { return running; }

    // Removes this component alone, at the end of this frame. From now on the object's lookups pass over it.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    // Ends when the component is next disabled, or destroyed.
    const Lifetime& UntilDisabled() const { return untilDisabled.Current(); }
    const Lifetime& UntilDestroyed() const { return untilDestroyed; }

protected:
    // Once, when the object first becomes live.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first update.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    // Only after `OnCreated`. Neither this nor `OnDisabled` is called when the engine itself ends.
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;

    // Every frame while running. A component that does not override it is not asked again.
    virtual void OnUpdate() { wantsUpdates = false; }

    // As it is added to its object: the kinds of component that the canvas looks for enter themselves.
    virtual void TakeRole(Roles&) {}
    // As it is removed alone.
    virtual void LeaveRole(Roles&) {}

    void Create();
    void FollowObject();
    void TearDown();
    void Call(void (Component::*hook)());

    Object* object = nullptr;
    std::vector<const Handle*> links;
    std::vector<const SoundName*> sounds;
    mutable Scope untilDisabled;
    Scope life;
    Lifetime untilDestroyed = life.Current();
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool wantsUpdates = true;
    bool doomed = false;
};

}  // namespace Tarnvale
