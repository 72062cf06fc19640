/*
 * Assembles the tree around the AppInstaller and registers it, along with the clock check, as a
 * template. BuildAppInstaller gives each part a child of the root and stores the parts that the
 * installer refers to in its fields. The splash scene creates the clock check and names the
 * installer by type, so both registrations must come before that scene is built.
 */
#include "engine/scene/Templates.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/features/feedback/FeedbackManager.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/root/AppInstaller.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/root/Support.h"
#include "scenes/core/AppStateTemplate.h"
#include "scenes/core/BlackboardTemplate.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/services/SupportTemplate.h"

namespace Tarnvale::Hollowmere {
namespace {

void BuildAppInstaller(Object& root) {
    auto& installer = root.Add<AppInstaller>();
    installer.configurations = root.AddChild("configurations").Add<Configurations>();
    installer.appState = BuildAppState(root.AddChild("appState"));
    installer.blackboard = BuildBlackboard(root.AddChild("blackboard"));
    installer.support = BuildSupport(root.AddChild("support"));
    // Lives in the tree only: no field of the installer is set to it.
    root.AddChild("AchievementManager").Add<AchievementManager>();
    auto& feedback = root.AddChild("FeedbackManager").Add<FeedbackManager>();
    // The blackboard's event container asks for a flag by this same name, so a rename must be made
    // in both places.
    feedback.unlockFeedback = SharedAssets::Flag("unlockFeedbackToast");
    feedback.feedbackBonusCoin = SharedAssets::Get<DoubleVariable>("feedbackBonusCoin");
    installer.feedbackManager = feedback;
    BuildNoAdsManager(root.AddChild("NoAdsManager"));
    installer.storeCatalogue = root.AddChild("IAPWrapperInstance").Add<Tools::IAP::IAPWrapperInstance>();
    BuildSideFeatureManagers(root);
}

}  // namespace

// The composition root and the trusted clock.
void RegisterCoreTemplates() {
    Templates::Register<AppInstaller>(BuildAppInstaller);
    // The whole tree is one component on the root, so a lambda stands in for a build function.
    Templates::Register<TimeCheatDetector>([](Object& root) { root.Add<TimeCheatDetector>(); });
}

}  // namespace Tarnvale::Hollowmere
