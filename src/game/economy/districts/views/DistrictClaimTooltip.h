#pragma once

#include "engine/scene/Component.h"
#include "game/economy/districts/views/DistrictClaimView.h"

namespace Tarnvale::Hollowmere::UI {

// Nudges a new player who leaves a coin lying.
class DistrictClaimTooltip : public Component {
public:
    Link<DistrictClaimView> claimView;
    float delay = 0;

private:
    void OnStarted() override;
    void ShowDelayedTooltip(bool isClaimActive);
    void OnRebuild() { SetActive(false); }

    Scope delayStream;
};

}  // namespace Tarnvale::Hollowmere::UI
