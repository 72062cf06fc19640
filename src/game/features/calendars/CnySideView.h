#pragma once

#include "game/features/sides/SideFeatureView.h"

namespace Tarnvale::Hollowmere::UI {

// The side button of the lunar-new-year calendar: shown in its season, with a badge while today's gift waits.
class CnySideView : public SideFeatureView {
public:
    Link<BoolVariable> cnyMayorUnlock;

    void OpenMenu();
    void OnUnlock();
    void CheckAvailability();

private:
    void OnEnabled() override;
    void OnStarted() override;
};

// Once the season and the player's first look at its calendar have both come, fires its response once.
class CnyActivator : public Component {
public:
    Reactive<bool> cnyActivated;
    Response<> onActivated;
    bool activated = false;

    // For the scene to call.
    void Activate() { cnyActivated.Set(true); }
    void CheckAvailability();
    static bool cnyUnlocked();

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
