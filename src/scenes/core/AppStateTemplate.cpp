/*
 * Puts the save component and the state trackers on one object and gathers them in an AppState
 * beside them. BuildAppState adds the AppState first, then adds each component and stores it in
 * its field, so that code holding the AppState need not search the object for a tracker. The
 * builder of the AppInstaller tree supplies the object and keeps the result in its appState field.
 */
#include "scenes/core/AppStateTemplate.h"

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
#include "game/root/AppState.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere {

// Everything goes on the object passed in, unlike the blackboard's managers, which get a child
// each. It expects a fresh object: nothing here checks for components that are already there.
AppState& BuildAppState(Object& object) {
    // The reference matters, since the fields filled below must be those of the component on the
    // object and not of a local copy.
    auto& state = object.Add<AppState>();
    // A further tracker needs both a field in AppState and a line here; with the field alone, it
    // would keep its default value.
    state.persistence = object.Add<Persistence>();
    state.inventoryStateTracker = object.Add<InventoryStateTracker>();
    state.timeStateTracker = object.Add<TimeStateTracker>();
    state.districtCollectionStateTracker = object.Add<DistrictCollectionStateTracker>();
    state.milestoneStateTracker = object.Add<MilestoneStateTracker>();
    state.upgradeStateTracker = object.Add<UpgradeStateTracker>();
    state.playerJourneyStateTracker = object.Add<PlayerJourneyStateTracker>();
    state.castleStateTracker = object.Add<CastleStateTracker>();
    state.videoBonusStateTracker = object.Add<VideoBonusStateTracker>();
    state.rebuildStateTracker = object.Add<RebuildStateTracker>();
    state.settingStateTracker = object.Add<SettingStateTracker>();
    state.persistentVariableStateTracker = object.Add<PersistentVariablesStateTracker>();
    state.tutorialStateTracker = object.Add<TutorialStateTracker>();
    state.missionStateTracker = object.Add<MissionStateTracker>();
    state.playerLevelStateTracker = object.Add<PlayerLevelStateTracker>();
    state.unlockablesStateTracker = object.Add<UnlockablesStateTracker>();
    state.iapItemsStateTracker = object.Add<IAPItemsStateTracker>();
    state.playerFreeRewardStateTracker = object.Add<PlayerFreeRewardStateTracker>();
    state.offlineCoinsStateTracker = object.Add<OfflineCoinsStateTracker>();
    state.crestStateTracker = object.Add<CrestStateTracker>();
    return state;
}

}  // namespace Tarnvale::Hollowmere
