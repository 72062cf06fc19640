#include "game/economy/upgrades/menus/MayorMenu.h"

#include "game/core/root/Blackboard.h"
#include "game/economy/upgrades/UpgradeManager.h"

namespace Tarnvale::Hollowmere::UI {

void MayorMenu::OnEnabled() {
    view->Construct(*Blackboard::UpgradeManager().mayor);
}

void MayorMenu::OnHireClicked(const UpgradeConfig& mayor) {
    Blackboard::UpgradeManager().mayor->Purchase(mayor);
}

}  // namespace Tarnvale::Hollowmere::UI
