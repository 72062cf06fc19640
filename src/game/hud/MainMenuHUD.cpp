/*
 * Starts the parts of the main screen and offers the coins earned while away. Construct must run
 * before Initialize, which uses the stored offline coins manager at once. Readiness is not tracked
 * here but read from the cinematic.
 */
#include "game/hud/MainMenuHUD.h"

#include "game/hud/HUDNotification.h"
#include "game/hud/SidesUIMenu.h"
#include "game/hud/TopUIMenu.h"
#include "game/hud/bottom/BottomUIMenu.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/OfflineCoinsMenu.h"
#include "game/tutorials/sequences/MainMenuCinematic.h"
#include "game/tutorials/sequences/SequenceSystem.h"

namespace Tarnvale::Hollowmere::UI {

void MainMenuHUD::Construct(Rebuild& rebuild, OfflineCoinsManager& offlineCoinsManager) {
    this->offlineCoinsManager = offlineCoinsManager;
    hudNotification->Construct(rebuild);
}

void MainMenuHUD::Initialize() {
    const auto offerWaitingCoins = [this] {
        // Behind a story the popup could not be tapped, and would hide the map.
        if (SequenceSystem::Instance().SequenceIsRunning()) return;
        if (offlineCoinsManager->hasOfflineCoins().Value() && !OfflineCoinsMenu::IsOpen()) OfflineCoinsMenu::Open();
    };
    offlineCoinsManager->hasOfflineCoins().Subscribe(UntilDisabled(), offerWaitingCoins);
    // Coins found during a story are held back by the check above, so the end of each sequence
    // asks again.
    SequenceSystem::Instance().onSequenceFinish.Subscribe(UntilDisabled(), offerWaitingCoins);
    topUI->Initialize();
    bottomUI->Initialize();
    sidesUI->Initialize();
    hudNotification->Initialize();
    // Started last, so the bars and badges are set up before the opening plays.
    cinematicView->Initialize();
}

const Reactive<bool>& MainMenuHUD::isReady() const {
    return cinematicView->isInitialized;
}

void MainMenuHUD::ClearHUD() {
    bottomUI->ClearSelection();
}

}  // namespace Tarnvale::Hollowmere::UI
