#include "game/core/root/AppInstaller.h"

#include "game/core/config/Configurations.h"
#include "game/core/events/GameEvents.h"
#include "game/core/root/AppState.h"
#include "game/core/root/Blackboard.h"
#include "game/core/root/Support.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

void AppInstaller::RegisterInstance() {
    World::Current().KeepAcrossScenes(GetObject());
    try {
        Construct();
    } catch (...) {
        // A root whose content was refused starts nothing, and the features under it are never created.
        SetActive(false);
        throw;
    }
}

void AppInstaller::OnStarted() {
    Initialize();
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
    support->Construct();
}

void AppInstaller::Initialize() {
    appState->Initialize();
    blackboard->Initialize();
    support->Initialize();
    isInitialized = true;
}

}  // namespace Tarnvale::Hollowmere
