#pragma once

#include "engine/reactive/Reactive.h"
#include "game/ui/menus/MainScreen.h"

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
class MainMenuHUD : public MainScreen {
public:
    static MainMenuHUD& Instance() { return static_cast<MainMenuHUD&>(MainScreen::Instance()); }
    static MainMenuHUD* Find() { return static_cast<MainMenuHUD*>(MainScreen::Find()); }

    Link<TopUIMenu> topUI;
    Link<BottomUIMenu> bottomUI;
    Link<SidesUIMenu> sidesUI;
    Link<HUDNotification> hudNotification;
    Link<MainMenuCinematic> cinematicView;

    void Construct(Rebuild& rebuild, OfflineCoinsManager& offlineCoinsManager);
    void Initialize();

    const Reactive<bool>& isReady() const override;
    void ClearHUD() override;
    void ShowMissionProgress(std::string_view missionText) override;
    void AnimateIntro(std::function<void()> callback) override;

private:
    Ref<OfflineCoinsManager> offlineCoinsManager;
};

}  // namespace Tarnvale::Hollowmere::UI
