/*
 * Shows a hint once a claim has stayed open for the set delay. Each change of the claim hides the
 * hint and ends the countdown.
 */
#include "game/economy/districts/views/DistrictClaimTooltip.h"

#include "engine/scene/Timers.h"
#include "game/core/Heirlooms.h"
#include "game/core/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictClaimTooltip::OnStarted() {
    SetActive(false);
    claimView->OnClaimActivated().Subscribe(UntilDestroyed(), [this](bool isActive) { ShowDelayedTooltip(isActive); });
    Blackboard::Heirlooms().OnRebuild().Subscribe(UntilDestroyed(), [this] { OnRebuild(); });
}

void DistrictClaimTooltip::ShowDelayedTooltip(bool isClaimActive) {
    SetActive(false);
    // Ended before the check below, so a coin collected in time cannot bring up the hint
    // afterwards.
    delayStream.End();
    if (!isClaimActive || !Blackboard::PlayerJourney().IsFTUE()) return;
    After(delayStream.Begin(UntilDestroyed()), delay, [this] { SetActive(true); });
}

}  // namespace Tarnvale::Hollowmere::UI
