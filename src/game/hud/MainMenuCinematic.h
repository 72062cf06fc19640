#pragma once

#include <deque>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {
struct CastleReward;
}

namespace Tarnvale::Hollowmere::UI {

class CastleView;

// The main screen's own little films: its opening, the welcome of new mayors, and the unveiling of a castle.
class MainMenuCinematic : public Component {
public:
    Link<CastleView> castleView;
    Link<BoolVariable> isIntroCompleted;
    Link<BoolVariable> offlineCoinActive;
    Link<GameEvent> onMenuInitialized;
    std::string tutorialIntro;  // a template

    // True once the opening has ended.
    Reactive<bool> isInitialized;

    // Opens the screen, as soon as no earnings from time away are waiting.
    void Initialize();

    // Climbs from the sea to the castle. The callback may be empty.
    void AnimateIntro(std::function<void()> callback);
    void AnimateCastleUnlock(const CastleReward& reward);

private:
    void OnOfflineCoinChanged(bool isActive);
    void InitializeView();
    void AnnounceReady();

    void OnUpgradeMenuOpen();
    void OnUpgradeMenuClosed();
    Routine AnimateDistrictJustAutomated(float delay);
    void InitializeBuilding(int idx);

    bool hasOpened = false;
    std::vector<int> districtJustAutomated;
    std::deque<int> districtQueue;
    Scope districtDisposables;
};

}  // namespace Tarnvale::Hollowmere::UI
