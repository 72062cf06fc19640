/*
 * Keeps one panel of the bottom bar in step with the focused tab, and passes four unlock flags on
 * to their tabs. A tab switch dismisses the panel held in `activeBottomMenu` and stores the one
 * that the new index opens. Clearing the selection only resets the tab view; this class closes a
 * panel nowhere but in its switch handler.
 */
#include "game/hud/bottom/BottomUIMenu.h"

#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/features/shop/ShopMenu.h"
#include "game/progression/profile/ProfileMenu.h"
#include "game/progression/rebuild/offering/OfferingMenu.h"
#include "game/ui/menus/Dismiss.h"

namespace Tarnvale::Hollowmere::UI {

// The tabs start before anyone listens to them, so that no panel opens by itself.
void BottomUIMenu::Initialize() {
    view->Initialize();
    view->tabbedSelectionView->OnSwitch().Subscribe(UntilDisabled(), [this](int index) { OnBottomMenuSwitch(index); });
    unlockUpgradeMenu->AddListener(UntilDisabled(), {this, &BottomUIMenu::UnlockMenuUpgrade});
    unlockRebuildMenu->AddListener(UntilDisabled(), {this, &BottomUIMenu::UnlockMenuRebuild});
    unlockStatisticMenu->AddListener(UntilDisabled(), {this, &BottomUIMenu::UnlockStatisticMenu});
    unlockShopMenu->AddListener(UntilDisabled(), {this, &BottomUIMenu::UnlockShopMenu});
}

void BottomUIMenu::OnBottomMenuSwitch(int index) {
    // The old panel goes before the new one opens, also for the home tab, which opens none and
    // leaves the reference null.
    Dismiss(activeBottomMenu.Get());
    switch (index) {
        case ProfileTab: activeBottomMenu = ProfileMenu::Open(); break;
        case UpgradesTab: activeBottomMenu = UpgradeMenu::Open(); break;
        case HomeTab: activeBottomMenu = nullptr; break;
        case ShopTab: activeBottomMenu = ShopMenu::Open(); break;
        case OfferingTab: activeBottomMenu = OfferingMenu::Open(); break;
    }
}

void BottomUIMenu::ClearSelection() {
    view->tabbedSelectionView->Reset();
}

void BottomUIMenu::Unlock(Tab tab, bool unlocked) {
    // The enum value is the position in `items`, so the order of `Tab` must match the order of the
    // bar's tabs.
    view->tabbedSelectionView->items.at(tab)->Unlock(unlocked);
}

}  // namespace Tarnvale::Hollowmere::UI
