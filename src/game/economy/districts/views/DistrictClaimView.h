#pragma once

#include "engine/animation/Particles.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/economy/districts/District.h"
#include "game/economy/districts/views/DistrictClaimTextEffect.h"

namespace Tarnvale::Hollowmere::UI {

// The coin that waits to be collected from a district without a mayor.
class DistrictClaimView : public Component {
public:
    Link<Object> claim;
    Link<Button> claimButton;
    Link<Particles> particle;
    Link<DistrictClaimTextEffect> claimTextEffect;
    Ref<District> district;

    // May be called again; it then starts afresh.
    void Initialize();

    Stream<bool> OnClaimActivated() const { return onClaimActivated; }

private:
    void ActivateClaimButton(bool isActive);
    void OnPurchased(bool isPurchased);
    void OnTimerComplete(bool isComplete);
    void OnProfitClaimed(double profit);

    Scope disposables;
    Subject<bool> onClaimActivated;
};

}  // namespace Tarnvale::Hollowmere::UI
