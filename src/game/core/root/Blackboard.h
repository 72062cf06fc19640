/*
 * Gives static access to the managers linked to one shared component. Callers use the accessors,
 * which look up the instance on each call and follow its link. `Construct` has to run before
 * `Initialize`.
 */
#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// Declared only, so code that calls into a manager must include that manager's header itself.
class AppState;
class GameEventContainer;
class Inventory;
class Persistence;
class PlayerData;
class PlayerJourney;
class Setting;
class TimeManager;
struct GameParameters;

// The registry of the core managers. It hands each its collaborators, starts them in order, and is how all other code
// reaches them.
class Blackboard : public ComponentSingleton<Blackboard, WhenMissing::Throw> {
public:
    Link<TimeManager> timeManager;
    // The accessor `Inventory` below hides the type's name inside this class, hence the qualified
    // name; the same holds for the others written so.
    Link<Hollowmere::Inventory> inventory;
    Link<Hollowmere::PlayerJourney> playerJourney;
    Link<PlayerData> playerData;
    Link<Hollowmere::Setting> setting;
    Link<Hollowmere::GameEventContainer> gameEventContainer;

    void Construct(AppState& appState);
    void Initialize();

    // Takes the parameters from the configurations, not from a link of this component.
    static const Hollowmere::GameParameters& GameParameters();
    static Hollowmere::Persistence& Persistence();
    static TimeManager& Time() { return *Instance().timeManager; }
    static Hollowmere::Inventory& Inventory() { return *Instance().inventory; }
    static Hollowmere::PlayerJourney& PlayerJourney() { return *Instance().playerJourney; }
    static PlayerData& Player() { return *Instance().playerData; }
    static Hollowmere::Setting& Setting() { return *Instance().setting; }
    static Hollowmere::GameEventContainer& GameEventContainer() { return *Instance().gameEventContainer; }

private:
    Ref<AppState> appState;
};

}  // namespace Tarnvale::Hollowmere
