#include "game/core/startup/ApplicationUtility.h"

#include "game/core/root/AppInstaller.h"
#include "game/core/startup/SplashScreen.h"

namespace Tarnvale::Hollowmere {

// The scene goes before the root, so that none of its components ever runs without one.
void ApplicationUtility::RelaunchGame() {
    World::Current().LoadScene(SplashScreen::SceneName, [] { AppInstaller::Instance().GetObject().Destroy(); });
}

}  // namespace Tarnvale::Hollowmere
