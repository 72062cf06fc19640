/*
 * Gives static access to the core managers through one component instance, whose links point at
 * the managers. An accessor such as Inventory() finds the instance and dereferences the matching
 * link. Construct has to run before Initialize, and both before callers can count on a manager
 * being ready. The links themselves are not filled by any code of this class, so they have to be
 * set before Construct dereferences them.
 */
#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// The managers are only declared, which keeps this widely used header light. Code that calls a
// method on what an accessor returns has to include that manager's own header.
class AppState;
class BenefitManager;
class Castle;
class CrestManager;
class DistrictManager;
class FeatureUnlockManager;
class GameEventContainer;
class GlobalModifier;
class Heirlooms;
class IAPItemsManager;
class Inventory;
class MilestoneManager;
class MissionManager;
class OfflineCoinsManager;
class Persistence;
class PlayerData;
class PlayerLogin;
class PlayerJourney;
class Rebuild;
class Setting;
class TimeManager;
class TutorialManager;
class Unlockables;
class UpgradeManager;
class VideoBonus;
struct GameParameters;

// The registry of the core managers. It hands each its collaborators, starts them in order, and is how all other code
// reaches them.
class Blackboard : public ComponentSingleton<Blackboard, WhenMissing::Throw> {
public:
    Link<GlobalModifier> globalModifier;
    Link<TimeManager> timeManager;
    // Qualified because the class also has a static function named Inventory, which would hide the
    // type inside the class. GlobalModifier needs no such prefix, since its accessor is called
    // Global.
    Link<Hollowmere::Inventory> inventory;
    Link<Hollowmere::DistrictManager> districtManager;
    Link<Hollowmere::MilestoneManager> milestoneManager;
    Link<Hollowmere::PlayerJourney> playerJourney;
    // Its level is constructed and started separately, with the start coming right after that of
    // playerData.
    Link<PlayerData> playerData;
    Link<Hollowmere::Castle> castle;  // never constructed or started
    // Reached through two accessors, Rebuild() and Heirlooms(), which refer to the same object.
    Link<Hollowmere::Rebuild> rebuild;
    Link<Hollowmere::BenefitManager> benefitManager;
    Link<Hollowmere::UpgradeManager> upgradeManager;
    Link<Hollowmere::VideoBonus> videoBonus;
    Link<OfflineCoinsManager> offlineCoinsManager;
    Link<Hollowmere::Setting> setting;
    Link<Hollowmere::MissionManager> missionManager;
    // Constructed with the others but started by SceneInitializer.
    Link<Hollowmere::FeatureUnlockManager> featureUnlockManager;
    // Neither Construct nor Initialize touches it; it is only handed out.
    Link<Hollowmere::GameEventContainer> gameEventContainer;
    Link<Hollowmere::Unlockables> unlockables;
    Link<CrestManager> crestManager;
    // Started by Initialize without a Construct call before it.
    Link<Hollowmere::TutorialManager> tutorialManager;
    Link<IAPItemsManager> iapManager;
    Link<PlayerLogin> playerLogin;

    // Stores appState and passes it on, so the AppState has to outlive the use of this registry.
    void Construct(AppState& appState);
    void Initialize();

    // Forwards to Configurations, so it does not depend on any link here.
    static const Hollowmere::GameParameters& GameParameters();
    static Hollowmere::Persistence& Persistence();
    static GlobalModifier& Global() { return *Instance().globalModifier; }
    static TimeManager& Time() { return *Instance().timeManager; }
    static Hollowmere::Inventory& Inventory() { return *Instance().inventory; }
    static Hollowmere::DistrictManager& DistrictManager() { return *Instance().districtManager; }
    static Hollowmere::MilestoneManager& MilestoneManager() { return *Instance().milestoneManager; }
    static Hollowmere::PlayerJourney& PlayerJourney() { return *Instance().playerJourney; }
    static PlayerData& Player() { return *Instance().playerData; }
    static Hollowmere::Castle& Castle() { return *Instance().castle; }
    static Hollowmere::Rebuild& Rebuild() { return *Instance().rebuild; }
    // The offering as the economy sees it.
    static Hollowmere::Heirlooms& Heirlooms();
    static Hollowmere::BenefitManager& BenefitManager() { return *Instance().benefitManager; }
    static Hollowmere::UpgradeManager& UpgradeManager() { return *Instance().upgradeManager; }
    static Hollowmere::VideoBonus& VideoBonus() { return *Instance().videoBonus; }
    static OfflineCoinsManager& OfflineCoins() { return *Instance().offlineCoinsManager; }
    static Hollowmere::Setting& Setting() { return *Instance().setting; }
    static Hollowmere::MissionManager& MissionManager() { return *Instance().missionManager; }
    static Hollowmere::FeatureUnlockManager& FeatureUnlockManager() { return *Instance().featureUnlockManager; }
    static Hollowmere::GameEventContainer& GameEventContainer() { return *Instance().gameEventContainer; }
    static Hollowmere::Unlockables& Unlockables() { return *Instance().unlockables; }
    static CrestManager& Crest() { return *Instance().crestManager; }
    static Hollowmere::TutorialManager& TutorialManager() { return *Instance().tutorialManager; }
    static IAPItemsManager& IAPManager() { return *Instance().iapManager; }
    static PlayerLogin& Login() { return *Instance().playerLogin; }

private:
    // Set by Construct and read by Persistence().
    Ref<AppState> appState;
};

}  // namespace Tarnvale::Hollowmere
