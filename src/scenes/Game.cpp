#include "scenes/Game.h"

#include "engine/scene/World.h"

namespace Tarnvale::Hollowmere {

// Each is defined beside the templates that it registers.
void RegisterCoreTemplates();
void RegisterServiceDialogs();
namespace UI {
void RegisterCastleMenu();
void RegisterCastlePopups();
void RegisterMainScene();
void RegisterMilestoneScreens();
void RegisterParticles();
void RegisterPopups();
void RegisterUpgradePanel();
void RegisterUpgradePopups();
void RegisterRewardsPopup();
void RegisterUpgradeTexts();
}  // namespace UI

void RegisterTemplates() {
    RegisterCoreTemplates();
    UI::RegisterCastleMenu();
    UI::RegisterCastlePopups();
    UI::RegisterMainScene();
    UI::RegisterMilestoneScreens();
    UI::RegisterParticles();
    RegisterServiceDialogs();
    UI::RegisterPopups();
    UI::RegisterUpgradePanel();
    UI::RegisterUpgradePopups();
    UI::RegisterRewardsPopup();
    UI::RegisterUpgradeTexts();
}

void StartGame() {
    RegisterTemplates();
    World::Current().LoadScene("Splash Screen");
}

}  // namespace Tarnvale::Hollowmere
