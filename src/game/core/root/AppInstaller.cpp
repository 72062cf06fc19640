#include "game/core/root/AppInstaller.h"

#include "game/core/config/Configurations.h"
#include "game/core/events/GameEvents.h"
#include "game/core/root/AppState.h"
#include "game/core/root/Blackboard.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

void AppInstaller::RegisterInstance() {
    World::Current().KeepAcrossScenes(GetObject());
    Construct();
}

// A root whose content was refused has said so, and starts nothing.
void AppInstaller::OnStarted() {
    if (stage == Stage::Constructed) Initialize();
}

void AppInstaller::OnQuit() {
    GameEvents::Get().OnGameQuit.Emit();
}

void AppInstaller::Construct() {
    // The flags outlive a root, and must not pass from one save into the next.
    SharedAssets::RestoreAuthoredValues();
    configurations->LoadConfigFromFiles();
    appState->Construct();
    blackboard->Construct(*appState);
    stage = Stage::Constructed;
}

void AppInstaller::Initialize() {
    appState->Initialize();
    blackboard->Initialize();
    stage = Stage::Initialized;
}

}  // namespace Tarnvale::Hollowmere
