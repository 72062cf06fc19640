#pragma once

#include "game/hud/settings/SettingsView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Switches music, sounds and power saving, links the account, and leads to the contact mail, the store and the credits.
class SettingsMenu : public Menu<SettingsMenu> {
public:
    Link<SettingsView> view;

    void CloseMenu() override;

private:
    void OnEnabled() override;
    void BindClicks();

    void OnMusicStateChanged(bool isOn);
    void OnSoundStateChanged(bool isOn);
    void OnPowerSavingStateChanged(bool isOn);
    static void ToggleMusic();
    static void ToggleSFX();
    static void TogglePowerSaving();

    // The steps of linking, in order. They go on when the popup is closed.
    void SignInToGameService();
    void SignInBackendUsingGameService();
    void SignInFinished();
    void CheckCloudSave();
    void UpdateConnectButton();
};

}  // namespace Tarnvale::Hollowmere::UI
