#include "scenes/Game.h"

#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "game/core/startup/SplashScreen.h"

namespace Tarnvale::Hollowmere {

// Each is defined beside the templates that it registers.
void RegisterCoreTemplates();
void RegisterServiceDialogs();
void RegisterSplashScene();
namespace UI {
void RegisterCastleMenu();
void RegisterCastlePopups();
void RegisterChapterList();
void RegisterChapterPages();
void RegisterIntroScene();
void RegisterMainScene();
void RegisterMilestoneScreens();
void RegisterOfferingPanel();
void RegisterOfferingPopups();
void RegisterOlderRebuildScreens();
void RegisterMissionPopups();
void RegisterParticles();
void RegisterPopups();
void RegisterOfflinePopups();
void RegisterBatWorkers();
void RegisterVideoBonusPopup();
void RegisterProfilePanel();
void RegisterUpgradePanel();
void RegisterUpgradePopups();
void RegisterRewardsPopup();
void RegisterSettingsPopup();
void RegisterUpgradeTexts();
}  // namespace UI

void RegisterTemplates() {
    RegisterCoreTemplates();
    UI::RegisterCastleMenu();
    UI::RegisterCastlePopups();
    RegisterSplashScene();
    UI::RegisterChapterList();
    UI::RegisterChapterPages();
    UI::RegisterIntroScene();
    UI::RegisterMainScene();
    UI::RegisterMilestoneScreens();
    UI::RegisterOfferingPanel();
    UI::RegisterOfferingPopups();
    UI::RegisterOlderRebuildScreens();
    UI::RegisterMissionPopups();
    UI::RegisterParticles();
    RegisterServiceDialogs();
    UI::RegisterPopups();
    UI::RegisterOfflinePopups();
    UI::RegisterBatWorkers();
    UI::RegisterVideoBonusPopup();
    UI::RegisterProfilePanel();
    UI::RegisterUpgradePanel();
    UI::RegisterUpgradePopups();
    UI::RegisterRewardsPopup();
    UI::RegisterSettingsPopup();
    UI::RegisterUpgradeTexts();
}

void StartGame() {
    // The start-up scene tells of refused content, but cannot be built without these two.
    Localization::Current();
    SharedAssets::RestoreAuthoredValues();

    RegisterTemplates();
    World::Current().LoadScene(SplashScreen::SceneName);
}

}  // namespace Tarnvale::Hollowmere
