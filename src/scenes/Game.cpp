/*
 * Turns a launch request into the first scene of the game. Launch picks the scene name, loads the
 * texts and the shared variables, switches developer mode on if asked, registers the templates and
 * then asks World for the scene. Registration comes before that request, so the name is known by
 * the time the scene is loaded. The demonstrations live in one constant table that the lookup, the
 * list of names and the public span read, so a new row reaches all three.
 */
#include "scenes/Game.h"

#include <stdexcept>

#include "engine/scene/LinkNames.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "game/devtools/DeveloperMode.h"
#include "game/root/startup/SplashScreen.h"
#include "scenes/kit/Choices.h"

namespace Tarnvale::Hollowmere {

// Written at build time from the headers.
const LinkNames::Table& LinkNamesOfTheGame();

// Each is defined beside the templates that it registers.
void RegisterCoreTemplates();
void RegisterDemonstrationScenes();
void RegisterDeveloperOptions();
void RegisterServiceDialogs();
void RegisterSplashScene();
namespace UI {
void RegisterArmyRaid();
void RegisterBatWorkers();
void RegisterCastleMenu();
void RegisterCastlePopups();
void RegisterChapterList();
void RegisterChapterPages();
void RegisterFirstDistrictTutorials();
void RegisterFirstUseTutorials();
void RegisterShopTutorials();
void RegisterFeedbackDialog();
void RegisterIntroScene();
void RegisterMainScene();
void RegisterMayorTutorials();
void RegisterMilestoneScreens();
void RegisterLunarCalendar();
void RegisterMissionPopups();
void RegisterNewPlayerCalendar();
void RegisterNoAdsMenus();
void RegisterSpecialOffers();
void RegisterOfferingPanel();
void RegisterOfferingPopups();
void RegisterOfflinePopups();
void RegisterOlderRebuildScreens();
void RegisterPaperPlane();
void RegisterParticles();
void RegisterPopups();
void RegisterProfilePanel();
void RegisterProgressionTutorials();
void RegisterRewardsPopup();
void RegisterSettingsPopup();
void RegisterTutorialPresentation();
void RegisterShopPanel();
void RegisterShopPopups();
void RegisterTreasureShip();
void RegisterTribute();
void RegisterUpgradePanel();
void RegisterUpgradeTutorials();
void RegisterUpgradePopups();
void RegisterUpgradeTexts();
void RegisterVideoBonusPopup();
void RegisterWeeklyGems();
}  // namespace UI

// RegisterCoreTemplates and RegisterSplashScene store builders and build nothing yet. The splash
// builder creates the TimeCheatDetector template by name, so both calls must have run before that
// scene is built, though not in a set order between themselves.
void RegisterTemplates() {
    LinkNames::Use(LinkNamesOfTheGame());
    RegisterCoreTemplates();
    UI::RegisterFirstDistrictTutorials();
    UI::RegisterFirstUseTutorials();
    UI::RegisterMayorTutorials();
    UI::RegisterProgressionTutorials();
    UI::RegisterUpgradeTutorials();
    UI::RegisterShopTutorials();
    RegisterDemonstrationScenes();
    RegisterDeveloperOptions();
    Kit::RegisterChoiceTemplates();
    RegisterServiceDialogs();
    RegisterSplashScene();
    UI::RegisterArmyRaid();
    UI::RegisterBatWorkers();
    UI::RegisterCastleMenu();
    UI::RegisterCastlePopups();
    UI::RegisterChapterList();
    UI::RegisterChapterPages();
    UI::RegisterFeedbackDialog();
    UI::RegisterIntroScene();
    UI::RegisterMainScene();
    UI::RegisterMilestoneScreens();
    UI::RegisterLunarCalendar();
    UI::RegisterMissionPopups();
    UI::RegisterNewPlayerCalendar();
    UI::RegisterNoAdsMenus();
    UI::RegisterSpecialOffers();
    UI::RegisterOfferingPanel();
    UI::RegisterOfferingPopups();
    UI::RegisterOfflinePopups();
    UI::RegisterOlderRebuildScreens();
    UI::RegisterPaperPlane();
    UI::RegisterParticles();
    UI::RegisterPopups();
    UI::RegisterProfilePanel();
    UI::RegisterRewardsPopup();
    UI::RegisterSettingsPopup();
    UI::RegisterTutorialPresentation();
    UI::RegisterShopPanel();
    UI::RegisterShopPopups();
    UI::RegisterTreasureShip();
    UI::RegisterTribute();
    UI::RegisterUpgradePanel();
    UI::RegisterUpgradePopups();
    UI::RegisterUpgradeTexts();
    UI::RegisterVideoBonusPopup();
    UI::RegisterWeeklyGems();
}

namespace {

// The first text is matched against the requested name, the second goes to LoadScene and must
// equal the name under which the scene is registered. For example, "backend" leads to
// "BackendDemo", which RegisterBackendDemo registers.
constexpr Demonstration AllDemonstrations[] = {
    {"analytics", "StandardAnalyticsDemo"},
    {"remote-config", "RemoteConfigClientDemo"},
    {"rate-us", "DemoRateUs"},
    {"backend", "BackendDemo"},
    {"cloud", "CloudDemo"},
    {"sandbox", "Sandbox"},
};

}  // namespace

// The span looks at a constant array with static storage, so callers may keep it for as long as
// the program runs.
std::span<const Demonstration> Demonstrations() {
    return AllDemonstrations;
}

// Compares the whole name, case included: "cloud" is found, "Cloud" throws. An empty name matches
// no row and throws too, which is why Launch tests for it first.
const Demonstration& FindDemonstration(std::string_view name) {
    for (const Demonstration& demonstration : AllDemonstrations) {
        if (demonstration.name == name) return demonstration;
    }
    throw std::invalid_argument("There is no demonstration named \"" + std::string(name) +
                                "\"; the demonstrations are " + DemonstrationNames());
}

std::string DemonstrationNames() {
    std::string names;
    for (const Demonstration& demonstration : AllDemonstrations) {
        // The separator is left out only while the result is still empty, so the text grows from
        // "analytics" to "analytics, remote-config" and never starts or ends with a comma.
        names += (names.empty() ? "" : ", ") + std::string(demonstration.name);
    }
    return names;
}

void StartGame() {
    // An empty GameLaunch leaves developer mode alone and has no demonstration, so this opens the
    // splash scene.
    Launch({});
}

void Launch(const GameLaunch& launch) {
    // The name is resolved before anything is loaded or registered, so an unknown demonstration
    // throws with nothing begun. The lookup does not run for an empty name.
    const std::string_view firstScene =
        launch.demonstration.empty() ? SplashScreen::SceneName : FindDemonstration(launch.demonstration).scene;
    // The start-up scene tells of refused content, but cannot be built without these two.
    Localization::Current();
    SharedAssets::RestoreAuthoredValues();

    // Comes before registration and the scene request, so the mode is already on when the builders
    // run.
    if (launch.developer) DeveloperMode::SwitchOn();
    RegisterTemplates();
    World::Current().LoadScene(std::string(firstScene));
}

}  // namespace Tarnvale::Hollowmere
