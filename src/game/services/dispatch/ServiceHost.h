#pragma once

#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

namespace Corvantis::Common {

// The object that carries the dispatcher and the game-service agents.
inline constexpr std::string_view PLUGINS_HOST = "Plugins";

// The live object of that name, or a new one in the scene.
Tarnvale::Object& FindOrCreateHost(std::string_view name);

// Where a service component keeps its registered instance during one run of the game.
template <class Service>
Tarnvale::Ref<Service>& RegisteredInstance() {
    struct Registration {
        Tarnvale::Ref<Service> m_instance;
    };
    return Tarnvale::Slot<Registration>().m_instance;
}

// The registered one; else the first that is live; else a new one, on an object of that name in the scene.
template <class Service>
Service& FindOrCreateService(std::string objectName) {
    Tarnvale::Ref<Service>& instance = RegisteredInstance<Service>();
    Tarnvale::World& world = Tarnvale::World::Current();
    if (!instance) instance = world.Root().FindBelow<Service>();
    if (!instance) instance = world.Scene().AddChild(std::move(objectName)).Add<Service>();
    return *instance;
}

}  // namespace Corvantis::Common
