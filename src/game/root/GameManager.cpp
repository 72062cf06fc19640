/*
 * Builds the main menu and district screens, then starts them; the Blackboard must exist by then,
 * because the menu takes two of its managers.
 */
#include "game/root/GameManager.h"

#include "game/economy/districts/views/DistrictHUD.h"
#include "game/hud/MainMenuHUD.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void GameManager::Construct() {
    mainMenuHUD->Construct(Blackboard::Rebuild(), Blackboard::OfflineCoins());
    districtMenu->Construct();
}

void GameManager::Initialize() {
    mainMenuHUD->Initialize();
    districtMenu->Initialize();
}

}  // namespace Tarnvale::Hollowmere
