/*
 * Wires the core managers in one pass and starts them in a second, so that by the time one starts,
 * those wired here already have their collaborators. The app state given to the first pass is
 * kept, because the save file is reached through it later.
 */
#include "game/core/root/Blackboard.h"

#include "game/core/config/Configurations.h"
#include "game/core/root/AppState.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/settings/Setting.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/progression/journey/PlayerJourney.h"

namespace Tarnvale::Hollowmere {

// A collaborator may be handed over before it is constructed itself.
void Blackboard::Construct(AppState& appState) {
    // `Persistence` follows this reference, so it works only after this line has run.
    this->appState = appState;
    timeManager->Construct(appState);
    inventory->Construct(appState);
    playerJourney->Construct(appState, *inventory, *timeManager);
    setting->Construct(appState);
}

// Each may use those before it.
void Blackboard::Initialize() {
    timeManager->Initialize();
    inventory->Initialize();
    playerJourney->Initialize();
    playerData->Initialize();
    setting->Initialize();
}

const GameParameters& Blackboard::GameParameters() {
    return Configurations::GameParameters();
}

Persistence& Blackboard::Persistence() {
    return *Instance().appState->persistence;
}

}  // namespace Tarnvale::Hollowmere
