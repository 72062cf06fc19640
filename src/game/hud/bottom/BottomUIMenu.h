#pragma once

#include "game/hud/bottom/BottomUIView.h"
#include "game/ui/menus/Menu.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// Unlocks the tabs of the bottom bar, and keeps the focused tab's panel open.
class BottomUIMenu : public Component {
public:
    // The index of each tab.
    enum Tab { ProfileTab, UpgradesTab, HomeTab, ShopTab, OfferingTab };

    Link<BottomUIView> view;
    Link<BoolVariable> unlockUpgradeMenu;
    Link<BoolVariable> unlockStatisticMenu;
    Link<BoolVariable> unlockShopMenu;
    Link<BoolVariable> unlockRebuildMenu;

    void Initialize();
    void OnBottomMenuSwitch(int index);
    // Back to the home tab, which closes the open panel.
    void ClearSelection();
    bool HasActiveBottomMenu() const { return static_cast<bool>(activeBottomMenu); }

    void UnlockStatisticMenu(bool unlocked) { Unlock(ProfileTab, unlocked); }
    void UnlockMenuUpgrade(bool unlocked) { Unlock(UpgradesTab, unlocked); }
    void UnlockShopMenu(bool unlocked) { Unlock(ShopTab, unlocked); }
    void UnlockMenuRebuild(bool unlocked) { Unlock(OfferingTab, unlocked); }

private:
    void Unlock(Tab tab, bool unlocked);

    Ref<BaseMenu> activeBottomMenu;
};

}  // namespace Tarnvale::Hollowmere::UI
