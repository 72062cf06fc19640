/*
 * Starts the top bar's view, then makes its settings button open the settings menu.
 */
#include "game/hud/TopUIMenu.h"

#include "game/hud/settings/SettingsMenu.h"

namespace Tarnvale::Hollowmere::UI {

void TopUIMenu::Initialize() {
    topUIView->Initialize();
    topUIView->settingButton->OnClick().Subscribe(UntilDisabled(), [] { SettingsMenu::Open(); });
}

}  // namespace Tarnvale::Hollowmere::UI
