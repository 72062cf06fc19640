/*
 * Builds the registry through which the game's managers are reached. BuildBlackboard puts the
 * Blackboard on the given object, gives the managers child objects of their own and stores each
 * manager in its field. AddManager does this for the plain ones, while the milestone and upgrade
 * managers have build functions that receive a child named here. Values a manager needs from
 * outside, such as shared events, are set right after it is created, through the field that now
 * holds it.
 */
#include "scenes/core/BlackboardTemplate.h"

#include "game/core/events/GameEventContainer.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/settings/Setting.h"
#include "game/core/time/TimeManager.h"
#include "game/core/unlocks/FeatureUnlockManager.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/BenefitManager.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/crests/CrestManager.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/progression/castles/Castle.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialTemplates.h"
#include "scenes/economy/EconomyTemplate.h"

namespace Tarnvale::Hollowmere {
namespace {

// On a child of its own, named after its class.
template <class Manager>
Manager& AddManager(Object& parent) {
    // The argument depends on Manager, so the word template is needed for the compiler to read the
    // angle bracket after Add as a template argument. AddManager<Castle>, for instance, makes a
    // child with the name that TypeName gives for Castle and returns the Castle on it.
    return parent.AddChild(TypeName<Manager>()).template Add<Manager>();
}

// Each asset is looked up by a name equal to its field, so renaming a field does not rename the
// asset. The two paper plane entries are events, the others are flags, and each is asked for
// through the matching SharedAssets call.
GameEventContainer& BuildGameEventContainer(Object& parent) {
    auto& container = AddManager<GameEventContainer>(parent);
    container.unlockAdsToast = SharedAssets::Flag("unlockAdsToast");
    container.unlockFeedbackToast = SharedAssets::Flag("unlockFeedbackToast");
    container.unlockUpgradeHeirloom = SharedAssets::Flag("unlockUpgradeHeirloom");
    container.unlockUpgradeRenovation = SharedAssets::Flag("unlockUpgradeRenovation");
    container.unlockMultiplier = SharedAssets::Flag("unlockMultiplier");
    container.unlockMenuUpgrade = SharedAssets::Flag("unlockMenuUpgrade");
    container.unlockMenuRebuild = SharedAssets::Flag("unlockMenuRebuild");
    container.unlockPlayerLevel = SharedAssets::Flag("unlockPlayerLevel");
    container.showPaperPlane = SharedAssets::Event("showPaperPlane");
    container.showPaperPlaneAds = SharedAssets::Event("showPaperPlaneAds");
    return container;
}

}  // namespace

Blackboard& BuildBlackboard(Object& object) {
    auto& board = object.Add<Blackboard>();
    board.globalModifier = AddManager<GlobalModifier>(object);
    board.timeManager = AddManager<TimeManager>(object);
    board.inventory = AddManager<Inventory>(object);
    board.districtManager = AddManager<DistrictManager>(object);
    // The child is named by hand because BuildMilestoneManager takes the object to build on, which
    // AddManager would not hand over.
    board.milestoneManager = BuildMilestoneManager(object.AddChild("MilestoneManager"));
    board.playerJourney = AddManager<PlayerJourney>(object);
    board.playerData = AddManager<PlayerData>(object);
    // Needs playerData to be set by the line above. The PlayerLevel still sits on a child of this
    // object, beside the PlayerData's child and not below it.
    board.playerData->level = AddManager<PlayerLevel>(object);
    board.castle = AddManager<Castle>(object);
    board.rebuild = AddManager<Rebuild>(object);
    board.benefitManager = AddManager<BenefitManager>(object);
    board.upgradeManager = BuildUpgradeManager(object.AddChild("UpgradeManager"));
    board.videoBonus = AddManager<VideoBonus>(object);
    board.offlineCoinsManager = AddManager<OfflineCoinsManager>(object);
    board.setting = AddManager<Setting>(object);
    board.missionManager = AddManager<MissionManager>(object);
    // Both events are stored through the board's field, so they must follow the line that fills
    // it.
    board.missionManager->onMissionProgressed = SharedAssets::Event("onMissionProgressed");
    board.missionManager->onMissionCompleted = SharedAssets::Event("onMissionCompleted");
    board.featureUnlockManager = AddManager<FeatureUnlockManager>(object);
    board.gameEventContainer = BuildGameEventContainer(object);
    board.unlockables = AddManager<Unlockables>(object);
    board.crestManager = AddManager<CrestManager>(object);
    board.tutorialManager = AddManager<TutorialManager>(object);
    // The list of names is read when this board is built, not when the builder is registered.
    board.tutorialManager->stateMachines = TutorialTemplates::Names();
    board.tutorialManager->tutorialClaimReward = "Tutorial Claim Mission Reward";
    board.iapManager = AddManager<IAPItemsManager>(object);
    board.playerLogin = AddManager<PlayerLogin>(object);
    return board;
}

}  // namespace Tarnvale::Hollowmere
