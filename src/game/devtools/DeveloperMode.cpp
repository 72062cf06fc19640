/*
 * Keeps the switch in a slot keyed by a type local to this code. It starts off, and nothing here
 * turns it off again.
 */
#include "game/devtools/DeveloperMode.h"

#include "engine/scene/Engine.h"

namespace Tarnvale::Hollowmere::DeveloperMode {
namespace {

struct Switch {
    bool on = false;
};

}  // namespace

bool IsOn() {
    return Slot<Switch>().on;
}

void SwitchOn() {
    Slot<Switch>().on = true;
}

}  // namespace Tarnvale::Hollowmere::DeveloperMode
