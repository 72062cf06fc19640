#pragma once

#include <vector>

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

class IDataStream;
class Persistence;

class CastleStateTracker;
class CrestStateTracker;
class DistrictCollectionStateTracker;
class IAPItemsStateTracker;
class InventoryStateTracker;
class MilestoneStateTracker;
class MissionStateTracker;
class OfflineCoinsStateTracker;
class PersistentVariablesStateTracker;
class PlayerFreeRewardStateTracker;
class PlayerJourneyStateTracker;
class PlayerLevelStateTracker;
class RebuildStateTracker;
class SettingStateTracker;
class TimeStateTracker;
class TutorialStateTracker;
class UnlockablesStateTracker;
class UpgradeStateTracker;
class VideoBonusStateTracker;

struct CastleState;
struct CrestState;
struct DistrictState;
struct IAPItemsState;
struct InventoryState;
struct MilestoneState;
struct MissionManagerState;
struct OfflineCoinsState;
struct PersistentVariablesState;
struct PlayerFreeRewardState;
struct PlayerJourneyState;
struct PlayerLevelState;
struct RebuildState;
struct SettingState;
struct TimeState;
struct TutorialState;
struct UnlockablesState;
struct UpgradeState;
struct VideoBonusState;

// Holds the save file and the core records, and knows every tracker that writes to that file.
class AppState : public ComponentSingleton<AppState, WhenMissing::Throw> {
public:
    Link<Persistence> persistence;

    Link<InventoryStateTracker> inventoryStateTracker;
    Link<TimeStateTracker> timeStateTracker;
    Link<DistrictCollectionStateTracker> districtCollectionStateTracker;
    Link<MilestoneStateTracker> milestoneStateTracker;
    Link<UpgradeStateTracker> upgradeStateTracker;
    Link<PlayerJourneyStateTracker> playerJourneyStateTracker;
    Link<CastleStateTracker> castleStateTracker;
    Link<VideoBonusStateTracker> videoBonusStateTracker;
    Link<RebuildStateTracker> rebuildStateTracker;
    Link<SettingStateTracker> settingStateTracker;
    Link<PersistentVariablesStateTracker> persistentVariableStateTracker;
    Link<TutorialStateTracker> tutorialStateTracker;
    Link<MissionStateTracker> missionStateTracker;
    Link<PlayerLevelStateTracker> playerLevelStateTracker;
    Link<UnlockablesStateTracker> unlockablesStateTracker;
    Link<IAPItemsStateTracker> iapItemsStateTracker;
    Link<PlayerFreeRewardStateTracker> playerFreeRewardStateTracker;
    Link<OfflineCoinsStateTracker> offlineCoinsStateTracker;
    Link<CrestStateTracker> crestStateTracker;

    Ref<InventoryState> inventory;
    Ref<TimeState> time;
    std::vector<Ref<DistrictState>> districts;
    Ref<MilestoneState> milestone;
    Ref<UpgradeState> upgrade;
    Ref<PlayerJourneyState> playerJourney;
    Ref<CastleState> castle;
    Ref<VideoBonusState> videoBonus;
    Ref<RebuildState> rebuild;
    Ref<SettingState> setting;
    Ref<PersistentVariablesState> persistentVariables;
    Ref<TutorialState> tutorial;
    Ref<MissionManagerState> mission;
    Ref<PlayerLevelState> playerLevel;
    Ref<UnlockablesState> unlockables;
    Ref<IAPItemsState> iapItemsState;
    Ref<PlayerFreeRewardState> playerFreeRewardState;
    Ref<OfflineCoinsState> offlineCoinsState;
    Ref<CrestState> crestState;

    // Opens the save file and loads the records.
    void Construct();
    // From here on every data stream writes its changes.
    void Initialize();

    // For a tracker that has loaded its record. It is subscribed once, by `Initialize` or now, and leaves when
    // destroyed.
    void AddDataStream(IDataStream& stream);

    void SaveAll();
    // Has every tracker read its entries again, without taking them: see Persistence::DamageIn.
    void ExamineAll();
    // Saving is off while any owner holds it off (a tutorial, the chapter story). Releasing the last hold saves every
    // tracker. An owner that is destroyed holding it lets go without saving.
    void DisableSave(Component& owner);
    void EnableSave(Component& owner);

private:
    void ConstructTrackers();

    bool IsSaveHeld();

    std::vector<Ref<IDataStream>> dataStreams;
    std::vector<Ref<Component>> saveHolds;
    bool isInitialized = false;
};

}  // namespace Tarnvale::Hollowmere
