/*
 * Starts the parts of the main screen's HUD and opens the offline coins menu when coins are
 * waiting. `Construct` must run before `Initialize`, which uses the manager stored there.
 * Readiness is not tracked here but read from the cinematic view, which is initialized last.
 */
#include "game/ui/hud/MainMenuHUD.h"

#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/OfflineCoinsMenu.h"
#include "game/tutorials/sequences/MainMenuCinematic.h"
#include "game/ui/hud/HUDNotification.h"
#include "game/ui/hud/SidesUIMenu.h"
#include "game/ui/hud/TopUIMenu.h"
#include "game/ui/hud/bottom/BottomUIMenu.h"

namespace Tarnvale::Hollowmere::UI {

void MainMenuHUD::Construct(Rebuild& rebuild, OfflineCoinsManager& offlineCoinsManager) {
    this->offlineCoinsManager = offlineCoinsManager;
    hudNotification->Construct(rebuild);
}

void MainMenuHUD::Initialize() {
    offlineCoinsManager->hasOfflineCoins().Subscribe(UntilDisabled(), [](bool isWaiting) {
        // A second `Open` would give the menu a second entry, which takes a second close.
        if (isWaiting && !OfflineCoinsMenu::IsOpen()) OfflineCoinsMenu::Open();
    });
    topUI->Initialize();
    bottomUI->Initialize();
    sidesUI->Initialize();
    hudNotification->Initialize();
    cinematicView->Initialize();
}

const Reactive<bool>& MainMenuHUD::isReady() const {
    return cinematicView->isInitialized;
}

void MainMenuHUD::ClearHUD() {
    bottomUI->ClearSelection();
}

}  // namespace Tarnvale::Hollowmere::UI
