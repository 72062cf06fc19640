#pragma once

#include "engine/reactive/Reactive.h"
#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {
class OfflineCoinsManager;
class Rebuild;
}  // namespace Tarnvale::Hollowmere

namespace Tarnvale::Hollowmere::UI {

class BottomUIMenu;
class HUDNotification;
class MainMenuCinematic;
class SidesUIMenu;
class TopUIMenu;

// The frame of the main screen: it holds the three bars and starts them.
class MainMenuHUD : public ComponentSingleton<MainMenuHUD, WhenMissing::Throw> {
public:
    Link<TopUIMenu> topUI;
    Link<BottomUIMenu> bottomUI;
    Link<SidesUIMenu> sidesUI;
    Link<HUDNotification> hudNotification;
    Link<MainMenuCinematic> cinematicView;

    void Construct(Rebuild& rebuild, OfflineCoinsManager& offlineCoinsManager);
    void Initialize();

    // True once the main screen has finished starting.
    const Reactive<bool>& isReady() const;

    // Back to the home tab, which closes the open panel.
    void ClearHUD();

private:
    Ref<OfflineCoinsManager> offlineCoinsManager;
};

}  // namespace Tarnvale::Hollowmere::UI
