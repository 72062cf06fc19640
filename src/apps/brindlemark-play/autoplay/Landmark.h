#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Tarnvale::Play {

// The one component of its kind that lasts as long as the scene, such as a side button or the plane, while it is
// live. A search goes through every component of the scene, so it is made once and its answer held until the
// component is destroyed, by a restart or the next scene.
template <class T>
T* Landmark() {
    struct Held {
        Ref<T> component;
    };
    Ref<T>& held = Slot<Held>().component;
    if (!held) held = World::Current().Root().FindBelow<T>(Object::Search::All);
    T* component = held.Get();
    return component && component->GetObject().IsLive() && !component->IsDoomed() ? component : nullptr;
}

}  // namespace Tarnvale::Play
