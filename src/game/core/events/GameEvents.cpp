/*
 * Hands out the one GameEvents that the engine's Slot keeps.
 */
#include "game/core/events/GameEvents.h"

#include "engine/scene/Engine.h"

namespace Tarnvale::Hollowmere {

GameEvents& GameEvents::Get() {
    return Slot<GameEvents>();
}

}  // namespace Tarnvale::Hollowmere
