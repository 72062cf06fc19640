/*
 * Starts the badges in two passes: Construct hands each one the managers it watches, then
 * Initialize sets it going. In both passes the upgrade section comes after the views that feed it.
 */
#include "game/hud/HUDNotification.h"

#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void HUDNotification::Construct(Rebuild& rebuild) {
    rebuildView->Construct(rebuild);
    ConstructUpgradeSection();
}

void HUDNotification::Initialize() {
    rebuildView->Initialize();
    InitUpgradeSection();
}

void HUDNotification::ConstructUpgradeSection() {
    UpgradeManager& upgrades = Blackboard::UpgradeManager();
    upgradeSection_upgradeMock->Construct(*upgrades.renovation, Blackboard::Inventory(), Blackboard::Rebuild());
    // The mayor and heirloom views are optional references and may be empty, so each use is
    // guarded. The renovation view is used unguarded and has to be linked.
    if (upgradeSection_mayorMock) {
        upgradeSection_mayorMock->Construct(*upgrades.mayor, Blackboard::Inventory(), Blackboard::Rebuild());
    }
    if (upgradeSection_heirloomMock) upgradeSection_heirloomMock->Construct(*upgrades.heirloomUpgrade->quickBuy);
    upgradeSection->Construct();
}

void HUDNotification::InitUpgradeSection() {
    upgradeSection_upgradeMock->Initialize();
    if (upgradeSection_mayorMock) upgradeSection_mayorMock->Initialize();
    if (upgradeSection_heirloomMock) upgradeSection_heirloomMock->Initialize();
    upgradeSection->Initialize();
}

}  // namespace Tarnvale::Hollowmere::UI
