#include "engine/scene/Templates.h"
#include "game/core/config/Configurations.h"
#include "game/core/root/AppInstaller.h"
#include "game/core/root/AppState.h"
#include "game/core/root/Blackboard.h"
#include "game/core/root/StartUp.h"
#include "game/core/root/Support.h"
#include "game/core/time/TimeCheatDetector.h"
#include "scenes/core/AppStateTemplate.h"
#include "scenes/core/BlackboardTemplate.h"
#include "scenes/services/StartUpServices.h"
#include "scenes/services/SupportTemplate.h"

namespace Tarnvale::Hollowmere {
namespace {

void BuildAppInstaller(Object& root) {
    auto& installer = root.Add<AppInstaller>();
    installer.configurations = root.AddChild("configurations").Add<Configurations>();
    installer.appState = BuildAppState(root.AddChild("appState"));
    installer.blackboard = BuildBlackboard(root.AddChild("blackboard"));
    installer.support = BuildSupport(root.AddChild("support"));
    BuildNoAdsManager(root.AddChild("NoAdsManager"));
}

void BuildSplashScreen(Object& root) {
    Templates::Create(TypeName<TimeCheatDetector>(), root);
    AddStartUpServices(root);
    root.Add<StartUp>().mainScene = "Main";
}

}  // namespace

// The composition root, the trusted clock and the start-up scene.
void RegisterCoreTemplates() {
    Templates::Register<AppInstaller>(BuildAppInstaller);
    Templates::Register<TimeCheatDetector>([](Object& root) { root.Add<TimeCheatDetector>(); });
    Templates::Register("Splash Screen", BuildSplashScreen);
}

}  // namespace Tarnvale::Hollowmere
