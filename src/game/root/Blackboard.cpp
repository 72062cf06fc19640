/*
 * Wires the core managers together in Construct and starts them in Initialize, two passes that
 * both have to run in the order written. Construct hands each manager the AppState and the other
 * managers it works with, so references may point at managers whose own turn comes later.
 * Initialize then starts them in a slightly different order. The accessors at the end are defined
 * here because they need the full types that the header only declares.
 */
#include "game/root/Blackboard.h"

#include "game/core/journey/PlayerJourney.h"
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
#include "game/lessons/TutorialManager.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

// A collaborator may be handed over before it is constructed itself.
void Blackboard::Construct(AppState& appState) {
    // Kept first, since the static Persistence() reads the save file through this field.
    this->appState = appState;
    globalModifier->Construct();
    timeManager->Construct(appState);
    inventory->Construct(appState);
    districtManager->Construct(appState, *timeManager, *playerData);
    // benefitManager is passed here but constructed further down, so MilestoneManager may store
    // the reference but must not rely on its state yet.
    milestoneManager->Construct(appState, *districtManager, *benefitManager);
    // The journey gets event sources and a callback instead of the managers themselves.
    // OnRebuild() is called here before rebuild->Construct has run, so it has to work on an
    // unconstructed Rebuild. The callback captures this and ignores whatever the two total calls
    // return.
    playerJourney->Construct(appState, *inventory, *timeManager,
                             {.rebuilds = rebuild->OnRebuild(),
                              .districtLevels = districtManager->OnTotalLevelChanged(),
                              .milestoneLevels = milestoneManager->OnMilestoneLevelChanged(),
                              .requestTotals = [this] {
                                  districtManager->GetTotalLevelDistrict();
                                  milestoneManager->GetTotalMilestoneLevel();
                              }});
    // Only the level inside playerData is constructed here; playerData itself has no Construct
    // call, though districtManager has already received it.
    playerData->level->Construct(appState, *playerJourney);
    rebuild->Construct(*globalModifier, *playerJourney, *districtManager, *milestoneManager, *upgradeManager,
                       *inventory);
    benefitManager->Construct(*districtManager, *rebuild);
    upgradeManager->Construct(appState, *benefitManager, *rebuild);
    videoBonus->Construct(appState, *timeManager, *globalModifier);
    crestManager->Construct(appState);
    offlineCoinsManager->Construct(appState, *timeManager, *districtManager, *videoBonus, *globalModifier, *inventory);
    setting->Construct(appState);
    missionManager->Construct(appState);
    // Its Initialize is not called below: SceneInitializer does that once the main scene starts.
    featureUnlockManager->Construct();
    unlockables->Construct(appState);
    iapManager->Construct(appState, *inventory, *offlineCoinsManager, *globalModifier);
    playerLogin->Construct(appState, *timeManager);
}

// Each may use those before it.
Heirlooms& Blackboard::Heirlooms() {
    // Turning a Rebuild into a Heirlooms reference needs the full definition of Rebuild, which is
    // why this accessor is not inline in the header.
    return *Instance().rebuild;
}

// The order is not that of Construct: crestManager starts before districtManager, and iapManager
// before offlineCoinsManager, although each is constructed after the other.
void Blackboard::Initialize() {
    globalModifier->Initialize();
    timeManager->Initialize();
    inventory->Initialize();
    crestManager->Initialize();
    districtManager->Initialize();
    milestoneManager->Initialize();
    playerJourney->Initialize();
    playerData->Initialize();
    playerData->level->Initialize();
    rebuild->Initialize();
    benefitManager->Initialize();
    upgradeManager->Initialize();
    videoBonus->Initialize();
    iapManager->Initialize();
    offlineCoinsManager->Initialize();
    setting->Initialize();
    missionManager->Initialize();
    tutorialManager->Initialize();
    unlockables->Initialize();
    playerLogin->Initialize();
}

const GameParameters& Blackboard::GameParameters() {
    return Configurations::GameParameters();
}

// Usable only after Construct, which sets appState.
Persistence& Blackboard::Persistence() {
    return *Instance().appState->persistence;
}

}  // namespace Tarnvale::Hollowmere
