#include "game/root/AppInstaller.h"

#include "game/core/events/GameEvents.h"
#include "game/economy/EconomyTargets.h"
#include "game/features/feedback/FeedbackManager.h"
#include "game/features/noads/NoAdsProducts.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/sides/SideFeatureContent.h"
#include "game/features/specialoffers/SpecialOfferConfig.h"
#include "game/lessons/TutorialTargets.h"
#include "game/progression/ProgressionTargets.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/root/Support.h"
#include "game/root/startup/ApplicationUtility.h"
#include "game/services/analytics/CoinPoolAnalytics.h"
#include "game/services/cloudsave/CloudSaveResolver.h"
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

// What the folders above the kernel add to its registries, before the content, which they check, loads.
void AppInstaller::RegisterExtensions() {
    RegisterEconomyTargets();
    RegisterProgressionTargets();
    RegisterTutorialTargets();
    RegisterNoAdsContent();
    RegisterSpecialOfferContent();
    RegisterSideFeatureContent();
    RegisterCoinPoolAnalytics();
    CloudSaveResolver::SetRelaunch([] { ApplicationUtility::Instance().RelaunchGame(); });
}

void AppInstaller::Construct() {
    RegisterExtensions();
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
