#pragma once

#include "game/progression/rebuild/offering/OfferingView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The panel of the bottom bar's offering tab.
class OfferingMenu : public Menu<OfferingMenu> {
public:
    Link<OfferingView> view;

    // Changes the kingdom at once, and then plays the ceremony. Any gems have been paid by now.
    void OnExecuteRebuildClicked(bool withReset, bool withBonus);

    void OnBackPressed() override;
    void CloseMenu() override;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
