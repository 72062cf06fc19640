#pragma once

#include <vector>

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

class IDataStream;
class Persistence;

class CastleStateTracker;
class IAPItemsStateTracker;
class InventoryStateTracker;
class MissionStateTracker;
class OfflineCoinsStateTracker;
class PersistentVariablesStateTracker;
class PlayerFreeRewardStateTracker;
class PlayerJourneyStateTracker;
class SettingStateTracker;
class TimeStateTracker;
class TutorialStateTracker;
class UnlockablesStateTracker;
class VideoBonusStateTracker;

struct CastleState;
struct IAPItemsState;
struct InventoryState;
struct MissionManagerState;
struct OfflineCoinsState;
struct PersistentVariablesState;
struct PlayerFreeRewardState;
struct PlayerJourneyState;
struct SettingState;
struct TimeState;
struct TutorialState;
struct UnlockablesState;
struct VideoBonusState;

// Holds the save file and the core records, and knows every tracker that writes to that file.
class AppState : public ComponentSingleton<AppState, WhenMissing::Throw> {
public:
    Link<Persistence> persistence;

    Link<InventoryStateTracker> inventoryStateTracker;
    Link<TimeStateTracker> timeStateTracker;
    Link<PlayerJourneyStateTracker> playerJourneyStateTracker;
    Link<CastleStateTracker> castleStateTracker;
    Link<VideoBonusStateTracker> videoBonusStateTracker;
    Link<SettingStateTracker> settingStateTracker;
    Link<PersistentVariablesStateTracker> persistentVariableStateTracker;
    Link<TutorialStateTracker> tutorialStateTracker;
    Link<MissionStateTracker> missionStateTracker;
    Link<UnlockablesStateTracker> unlockablesStateTracker;
    Link<IAPItemsStateTracker> iapItemsStateTracker;
    Link<PlayerFreeRewardStateTracker> playerFreeRewardStateTracker;
    Link<OfflineCoinsStateTracker> offlineCoinsStateTracker;

    Ref<InventoryState> inventory;
    Ref<TimeState> time;
    Ref<PlayerJourneyState> playerJourney;
    Ref<CastleState> castle;
    Ref<VideoBonusState> videoBonus;
    Ref<SettingState> setting;
    Ref<PersistentVariablesState> persistentVariables;
    Ref<TutorialState> tutorial;
    Ref<MissionManagerState> mission;
    Ref<UnlockablesState> unlockables;
    Ref<IAPItemsState> iapItemsState;
    Ref<PlayerFreeRewardState> playerFreeRewardState;
    Ref<OfflineCoinsState> offlineCoinsState;

    // Opens the save file and loads the records.
    void Construct();
    // From here on every data stream writes its changes.
    void Initialize();

    // For a tracker that has loaded its record. It is subscribed once, by `Initialize` or now, and leaves when
    // destroyed.
    void AddDataStream(IDataStream& stream);

    void SaveAll();
    void EnableSave();
    void DisableSave();

private:
    void ConstructTrackers();

    std::vector<Ref<IDataStream>> dataStreams;
    bool isInitialized = false;
};

}  // namespace Tarnvale::Hollowmere
