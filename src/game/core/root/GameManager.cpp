/*
 * Passes construction and then initialisation on to the main menu HUD, and does nothing else.
 */
#include "game/core/root/GameManager.h"

#include "game/core/root/Blackboard.h"
#include "game/ui/hud/MainMenuHUD.h"

namespace Tarnvale::Hollowmere {

void GameManager::Construct() {
    mainMenuHUD->Construct(Blackboard::Rebuild());
}

void GameManager::Initialize() {
    mainMenuHUD->Initialize();
}

}  // namespace Tarnvale::Hollowmere
