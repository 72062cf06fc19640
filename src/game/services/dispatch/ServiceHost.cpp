#include "game/services/dispatch/ServiceHost.h"

#include "engine/scene/World.h"

namespace Corvantis::Common {

using namespace Tarnvale;

namespace {

Object* FindLive(const Object& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsLive() || child->IsDoomed()) continue;
        if (child->name == name) return child.get();
        if (Object* found = FindLive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Object& FindOrCreateHost(std::string_view name) {
    World& world = World::Current();
    Object* found = FindLive(world.Root(), name);
    return found ? *found : world.Scene().AddChild(std::string(name));
}

}  // namespace Corvantis::Common
