#pragma once

#include "engine/tween/PathFollower.h"
#include "engine/ui/Text.h"
#include "game/features/sides/SideFeatureView.h"

namespace Tarnvale::Hollowmere::UI {

// The treasure ship's side button: the voyage's time left, and a badge when the ship can be collected.
class LoadedChestSideView : public SideFeatureView {
public:
    Link<BoolVariable> unlockTreasureHunt;
    std::string loadedChestTutorial;  // the template of the first-use tutorial
    Link<Object> timer;
    Link<Text> timerText;

    void UpdateTimer();
    void OpenMenu();
    void OnUnlock(bool unlocked);

private:
    void OnEnabled() override;
    void OnStarted() override;
    void ShowBadge();

    bool isFirstTime = false;
};

// The ship at its berth in the harbour. While a voyage runs it sails out along `voyage` and is away.
class LoadedChestBerthView : public Component {
public:
    Link<Object> ship;
    Link<PathFollower> voyage;

private:
    void OnEnabled() override;
    void Follow(bool sailing);

    std::optional<bool> wasSailing;
};

}  // namespace Tarnvale::Hollowmere::UI
