/*
 * Holds the states of the save and the streams that store them. Construct readies persistence and
 * has each tracker build its state, Initialize subscribes the streams, and AddDataStream takes in
 * streams before or after that. Managers such as VideoBonus take their state from the fields set
 * here, so Construct must come before them. Several components can hold saving back at once, and
 * it resumes when the last hold is released.
 */
#include "game/root/AppState.h"

#include <algorithm>

#include "game/core/save/Persistence.h"
#include "game/core/save/PersistentVariablesState.h"
#include "game/core/settings/SettingState.h"
#include "game/core/time/TimeState.h"
#include "game/core/unlocks/UnlockablesState.h"
#include "game/core/wallet/InventoryState.h"
#include "game/economy/crests/CrestState.h"
#include "game/economy/districts/DistrictState.h"
#include "game/economy/milestones/MilestoneState.h"
#include "game/economy/upgrades/UpgradeState.h"
#include "game/features/freerewards/PlayerFreeRewardState.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/progression/castles/CastleState.h"
#include "game/progression/chapters/PlayerLevelState.h"
#include "game/progression/journey/PlayerJourneyState.h"
#include "game/progression/missions/MissionManagerState.h"
#include "game/progression/offline/OfflineCoinsState.h"
#include "game/progression/rebuild/RebuildState.h"
#include "game/progression/videobonus/VideoBonusState.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere {

void AppState::Construct() {
    // Holds from before must not block the saves of newly constructed states.
    saveHolds.clear();
    persistence->isSaveAllowed = true;
    persistence->Construct();
    ConstructTrackers();
}

void AppState::ConstructTrackers() {
    inventory = inventoryStateTracker->Construct();
    time = timeStateTracker->Construct();
    districts = districtCollectionStateTracker->Construct();
    milestone = milestoneStateTracker->Construct();
    upgrade = upgradeStateTracker->Construct();
    playerJourney = playerJourneyStateTracker->Construct();
    castle = castleStateTracker->Construct();
    videoBonus = videoBonusStateTracker->Construct();
    rebuild = rebuildStateTracker->Construct();
    setting = settingStateTracker->Construct();
    persistentVariables = persistentVariableStateTracker->Construct();
    tutorial = tutorialStateTracker->Construct();
    mission = missionStateTracker->Construct();
    playerLevel = playerLevelStateTracker->Construct();
    unlockables = unlockablesStateTracker->Construct();
    iapItemsState = iapItemsStateTracker->Construct();
    playerFreeRewardState = playerFreeRewardStateTracker->Construct();
    offlineCoinsState = offlineCoinsStateTracker->Construct();
    crestState = crestStateTracker->Construct();
}

void AppState::Initialize() {
    // From here on AddDataStream subscribes new streams itself, as this loop does not run again
    // for them.
    isInitialized = true;
    for (const Ref<IDataStream>& stream : dataStreams) {
        if (stream) stream->SubscribeDataStream();
    }
}

void AppState::AddDataStream(IDataStream& stream) {
    // Drops destroyed streams, so the list does not fill up with dead entries.
    std::erase_if(dataStreams, [](const Ref<IDataStream>& each) { return !each; });
    dataStreams.emplace_back(stream);
    if (isInitialized) stream.SubscribeDataStream();
}

void AppState::SaveAll() {
    for (const Ref<IDataStream>& stream : dataStreams) {
        if (stream) stream->SaveAll();
    }
}

void AppState::ExamineAll() {
    for (const Ref<IDataStream>& stream : dataStreams) {
        if (stream) stream->Examine();
    }
}

void AppState::DisableSave(Component& owner) {
    // One hold per owner: two calls by the same component need a single EnableSave.
    if (std::ranges::find(saveHolds, Ref<Component>(owner)) == saveHolds.end()) saveHolds.emplace_back(owner);
    persistence->isSaveAllowed = false;
}

void AppState::EnableSave(Component& owner) {
    // Read before the erase, so that a call with no hold in force saves nothing.
    const bool wasHeld = IsSaveHeld();
    std::erase(saveHolds, Ref<Component>(owner));
    // With two owners holding, the first release keeps saving off; the second turns it on and
    // saves everything, as changes may have gone unsaved meanwhile.
    persistence->isSaveAllowed = !IsSaveHeld();
    if (wasHeld && persistence->isSaveAllowed) SaveAll();
}

bool AppState::IsSaveHeld() {
    // A destroyed owner can no longer release its hold, so its entry is dropped before counting.
    std::erase_if(saveHolds, [](const Ref<Component>& each) { return !each; });
    return !saveHolds.empty();
}

}  // namespace Tarnvale::Hollowmere
