#pragma once

#include "game/economy/upgrades/menus/UpgradeMenuView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The heirloom upgrades on a screen of their own, which buys without asking. The game offers `UpgradeMenu` instead.
class HeirloomUpgradeMenu : public Menu<HeirloomUpgradeMenu> {
public:
    Link<UpgradeMenuView> view;
    Link<Text> freeHeirloomText;

    void OnUpgradeClicked(const UpgradeConfig& upgrade) { upgradeCollection().Purchase(upgrade); }
    void OnQuickBuyClicked() {}
    void OnBackPressed() override {}

private:
    static UpgradeCollection& upgradeCollection();

    void RegisterInstance() override;
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
