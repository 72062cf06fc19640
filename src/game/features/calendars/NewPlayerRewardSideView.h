#pragma once

#include "game/features/sides/SideFeatureView.h"

namespace Tarnvale::Hollowmere::UI {

// The side button of the new player's calendar, with a badge while today's gift waits. It goes for good once every
// gift is claimed.
class NewPlayerRewardSideView : public SideFeatureView {
public:
    Link<BoolVariable> unlockNewPlayerReward;

    void OpenMenu();
    void OnUnlock(bool unlocked);
    void CheckAvailability();

private:
    void OnEnabled() override;
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere::UI
