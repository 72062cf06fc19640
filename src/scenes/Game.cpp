#include "scenes/Game.h"

#include "engine/scene/World.h"

namespace Tarnvale::Hollowmere {

// Each is defined beside the templates that it registers.
void RegisterCoreTemplates();
void RegisterServiceDialogs();
namespace UI {
void RegisterMainScene();
void RegisterParticles();
void RegisterPopups();
}  // namespace UI

void RegisterTemplates() {
    RegisterCoreTemplates();
    UI::RegisterMainScene();
    UI::RegisterParticles();
    RegisterServiceDialogs();
    UI::RegisterPopups();
}

void StartGame() {
    RegisterTemplates();
    World::Current().LoadScene("Splash Screen");
}

}  // namespace Tarnvale::Hollowmere
