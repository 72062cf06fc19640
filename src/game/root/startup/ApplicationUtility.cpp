#include "game/root/startup/ApplicationUtility.h"

#include "game/root/AppInstaller.h"
#include "game/root/startup/SplashScreen.h"

namespace Tarnvale::Hollowmere {

// The scene goes before the root, so that none of its components ever runs without one.
void ApplicationUtility::RelaunchGame() {
    World::Current().LoadScene(SplashScreen::SceneName, [] { AppInstaller::Instance().GetObject().Destroy(); });
}

}  // namespace Tarnvale::Hollowmere
