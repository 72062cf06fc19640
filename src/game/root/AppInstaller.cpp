#include "game/root/AppInstaller.h"

#include "game/core/events/GameEvents.h"
#include "game/features/feedback/FeedbackManager.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/root/Support.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

void AppInstaller::RegisterInstance() {
    World::Current().KeepAcrossScenes(GetObject());
    Attempt(&AppInstaller::Construct);
}

void AppInstaller::OnStarted() {
    Attempt(&AppInstaller::Initialize);
}

void AppInstaller::Attempt(void (AppInstaller::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& fault) {
        // A root whose content was refused goes no further, and stores nothing when the game quits.
        SetActive(false);
        failure.Set(fault.what());
        throw;
    }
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
    storeCatalogue->InitializeData();
}

void AppInstaller::Initialize() {
    appState->Initialize();
    blackboard->Initialize();
    support->Initialize();
    feedbackManager->Construct();
    feedbackManager->Initialize();
    isInitialized = true;
}

}  // namespace Tarnvale::Hollowmere
