#include "scenes/Game.h"

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace Tarnvale::Hollowmere {

// Each is defined beside the templates that it registers.
namespace UI {
void RegisterPopups();
}  // namespace UI

void RegisterTemplates() {
    UI::RegisterPopups();
    Templates::Register("Splash Screen", [](Object&) {});
}

void StartGame() {
    RegisterTemplates();
    World::Current().LoadScene("Splash Screen");
}

}  // namespace Tarnvale::Hollowmere
