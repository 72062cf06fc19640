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
void RegisterBatWorkers();
void RegisterCastleMenu();
void RegisterCastlePopups();
void RegisterChapterList();
void RegisterChapterPages();
void RegisterFirstDistrictTutorials();
void RegisterFirstUseTutorials();
void RegisterIntroScene();
void RegisterMainScene();
void RegisterMayorTutorials();
void RegisterMilestoneScreens();
void RegisterMissionPopups();
void RegisterNewPlayerCalendar();
void RegisterOfferingPanel();
void RegisterOfferingPopups();
void RegisterOfflinePopups();
void RegisterOlderRebuildScreens();
void RegisterParticles();
void RegisterPopups();
void RegisterProfilePanel();
void RegisterProgressionTutorials();
void RegisterRewardsPopup();
void RegisterSettingsPopup();
void RegisterTutorialPresentation();
void RegisterUpgradePanel();
void RegisterUpgradeTutorials();
void RegisterUpgradePopups();
void RegisterUpgradeTexts();
void RegisterVideoBonusPopup();
}  // namespace UI

void RegisterTemplates() {
    RegisterCoreTemplates();
    UI::RegisterFirstDistrictTutorials();
    UI::RegisterFirstUseTutorials();
    UI::RegisterMayorTutorials();
    UI::RegisterProgressionTutorials();
    UI::RegisterUpgradeTutorials();
    RegisterServiceDialogs();
    RegisterSplashScene();
    UI::RegisterBatWorkers();
    UI::RegisterCastleMenu();
    UI::RegisterCastlePopups();
    UI::RegisterChapterList();
    UI::RegisterChapterPages();
    UI::RegisterIntroScene();
    UI::RegisterMainScene();
    UI::RegisterMilestoneScreens();
    UI::RegisterMissionPopups();
    UI::RegisterNewPlayerCalendar();
    UI::RegisterOfferingPanel();
    UI::RegisterOfferingPopups();
    UI::RegisterOfflinePopups();
    UI::RegisterOlderRebuildScreens();
    UI::RegisterParticles();
    UI::RegisterPopups();
    UI::RegisterProfilePanel();
    UI::RegisterRewardsPopup();
    UI::RegisterSettingsPopup();
    UI::RegisterTutorialPresentation();
    UI::RegisterUpgradePanel();
    UI::RegisterUpgradePopups();
    UI::RegisterUpgradeTexts();
    UI::RegisterVideoBonusPopup();
}

void StartGame() {
    // The start-up scene tells of refused content, but cannot be built without these two.
    Localization::Current();
    SharedAssets::RestoreAuthoredValues();

    RegisterTemplates();
    World::Current().LoadScene(SplashScreen::SceneName);
}

}  // namespace Tarnvale::Hollowmere
