#include "game/ui/hud/MainMenuHUD.h"

#include "game/tutorials/sequences/MainMenuCinematic.h"
#include "game/ui/hud/HUDNotification.h"
#include "game/ui/hud/SidesUIMenu.h"
#include "game/ui/hud/TopUIMenu.h"
#include "game/ui/hud/bottom/BottomUIMenu.h"

namespace Tarnvale::Hollowmere::UI {

void MainMenuHUD::Construct(Rebuild& rebuild) {
    hudNotification->Construct(rebuild);
}

void MainMenuHUD::Initialize() {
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
