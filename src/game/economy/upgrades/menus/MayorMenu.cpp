/*
 * Gives the list its mayors at each enabling, and buys a chosen one from that same collection
 * without asking for confirmation.
 */
#include "game/economy/upgrades/menus/MayorMenu.h"

#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void MayorMenu::OnEnabled() {
    view->Construct(*Blackboard::UpgradeManager().mayor);
}

void MayorMenu::OnHireClicked(const UpgradeConfig& mayor) {
    Blackboard::UpgradeManager().mayor->Purchase(mayor);
}

}  // namespace Tarnvale::Hollowmere::UI
