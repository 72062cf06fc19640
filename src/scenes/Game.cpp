#include "scenes/Game.h"

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace Tarnvale::Hollowmere {

void RegisterTemplates() {
    Templates::Register("Splash Screen", [](Object&) {});
}

void StartGame() {
    RegisterTemplates();
    World::Current().LoadScene("Splash Screen");
}

}  // namespace Tarnvale::Hollowmere
