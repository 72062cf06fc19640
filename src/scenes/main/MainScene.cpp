/*
 * Registers the main scene's template and puts the scene together from the builders of its parts.
 * Layers come first, then the map with the castle, the landmarks and the districts, then the HUD
 * with its side buttons, then overlays and tutorials. Later steps use what earlier ones return, so
 * most of the order is fixed by those dependencies. The initializer and the game manager come last
 * and receive parts that are finished by then.
 */
#include "engine/scene/Templates.h"
#include "game/hud/MainMenuHUD.h"
#include "game/progression/castles/CastleWorldView.h"
#include "game/root/Configurations.h"
#include "game/root/GameManager.h"
#include "game/root/SceneInitializer.h"
#include "game/tutorials/TutorialConfigList.h"
#include "game/tutorials/TutorialContainer.h"
#include "game/tutorials/TutorialUnlock.h"
#include "game/tutorials/sequences/MainMenuCinematic.h"
#include "game/ui/Layers.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/map/WorldCamera.h"
#include "game/ui/map/WorldUI.h"
#include "scenes/economy/districts/DistrictPlots.h"
#include "scenes/economy/milestones/MilestoneSignals.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/main/Hud.h"
#include "scenes/main/Map.h"
#include "scenes/main/Overlays.h"
#include "scenes/progression/AdsToast.h"
#include "scenes/progression/Castles.h"
#include "scenes/progression/Landmarks.h"
#include "scenes/tutorials/StoryStage.h"
#include "scenes/tutorials/TutorialPresentation.h"
#include "scenes/ui/MenuContainers.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

Object& AddLayer(Object& scene, std::string name, int layer) {
    Object& object = scene.AddChild(std::move(name));
    object.layer = layer;
    return object;
}

void AddCameras(Object& scene, Object& world, Object& tutorials) {
    auto& cameras = scene.AddChild("WorldCamera").Add<WorldCamera>();
    cameras.worldCamera = world;
    cameras.worldTutorialCamera = tutorials;
}

void BuildMainScene(Object& scene) {
    scene.AddChild("AudioManager").Add<AudioManager>();
    Object& world = AddLayer(scene, "Map", Layers::Map);
    Object& panels = AddLayer(scene, "Panel", Layers::Panels);
    Object& popups = AddLayer(scene, "Popup", Layers::Popups);
    Object& tutorials = AddLayer(scene, "Tutorial", Layers::Tutorial);
    // Takes the panel, popup and tutorial layers, so these are made beforehand. The blockers need
    // the manager further down.
    MenuManager& menus = AddMenuManager(scene, panels, popups, tutorials);
    AddCameras(scene, world, tutorials);

    const MapParts map = BuildMap(world);
    // Must precede the next line, which searches below `map.castle` for the view and its button.
    // `BuildMap` could only point `castleButton` at the empty castle object; from here on it means
    // the real button.
    CastleView& castle = BuildCastle(map.castle);
    map.worldUI.castleButton = map.castle.FindBelow<CastleWorldView>()->castleButton->GetObject();  // for a tutorial
    BuildLandmarks(map);
    DistrictHUD& districts = BuildDistrictHUD(map.districts);

    // Made before the HUD because `BuildHud` writes the coin and gem targets into it.
    HUDParticle& particles = BuildParticles(AddLayer(scene, "HUDParticle", Layers::Particles));
    const HudParts hud = BuildHud(AddLayer(scene, "MainMenuHUD", Layers::Bars), particles);
    BuildMilestoneToast(AddLayer(scene, "Toasts", Layers::Bars));
    // The order of the calls on a column is the order of its buttons from the top. Four calls here
    // go to each column, which has room for five, so a sixth button would outgrow it.
    AddAdsToast(hud.leftButtons);
    AddNewPlayerRewardButton(hud.leftButtons);
    hud.hud.sidesUI->feedbackToastView = AddFeedbackToast(hud.rightButtons);
    AddNoAdsButton(hud.rightButtons);
    AddNoAdsSign(map.foreground);
    hud.hud.sidesUI->unlockFeedbackToast = SharedAssets::Flag("unlockFeedbackToast");
    AddCnyButton(hud.leftButtons);
    AddTreasureShipButton(hud.leftButtons);
    AddTreasureShipBerth(map.foreground);
    AddTributeFlagPole(map.foreground);
    AddTributeFlagButton(hud.rightButtons);
    AddWeeklyGemsButton(hud.rightButtons);
    AddArmyNotification(map.foreground, scene);
    AddPaperPlane(AddLayer(scene, "PaperPlane", Layers::SideButtons));
    BuildCurtain(AddLayer(scene, "Curtain", Layers::Curtain));
    BuildBlockers(AddLayer(scene, "BlockerHUD", Layers::Blockers), menus);
    BuildFingerPointer(AddLayer(scene, "Finger", Layers::TutorialOverlay));
    scene.AddChild("Tutorials").Add<TutorialContainer>();
    // Needs both the HUD and the castle, so it can't move above either.
    hud.hud.cinematicView = AddCinematic(hud.hud.GetObject(), castle);
    // The reveals and panel openers below are added to this system.
    SequenceSystem& stories = BuildSequenceSystem(scene);
    AddMapReveals(stories);
    AddPanelOpeners(stories);
    AddOpeningFade(scene);

    auto& unlock = scene.AddChild("TutorialUnlock").Add<TutorialUnlock>();
    // Points at the configuration record itself, not a copy, so the record has to outlive this
    // component.
    unlock.unlockList = &Configurations::Record<TutorialConfigList>();
    auto& initializer = scene.AddChild("SceneInitializer").Add<SceneInitializer>();
    initializer.mainTheme = "main-theme";
    initializer.tutorialUnlock = unlock;
    auto& game = scene.AddChild("GameManager").Add<GameManager>();
    game.mainMenuHUD = hud.hud;
    game.districtMenu = districts;
}

}  // namespace

// Builds nothing yet: it only stores the builder under the name "Main", by which the scene must be
// requested.
void RegisterMainScene() {
    Templates::Register("Main", BuildMainScene);
}

}  // namespace Tarnvale::Hollowmere::UI
