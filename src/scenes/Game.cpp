#include "scenes/Game.h"

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace Tarnvale::Hollowmere {

// Each is defined beside the templates that it registers.
void RegisterCoreTemplates();
namespace UI {
void RegisterPopups();
}  // namespace UI

void RegisterTemplates() {
    RegisterCoreTemplates();
    UI::RegisterPopups();
    Templates::Register("Main", [](Object&) {});
}

void StartGame() {
    RegisterTemplates();
    World::Current().LoadScene("Splash Screen");
}

}  // namespace Tarnvale::Hollowmere
