#include "game/economy/districts/views/DistrictClaimTooltip.h"

#include "engine/scene/Timers.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictClaimTooltip::OnStarted() {
    SetActive(false);
    claimView->OnClaimActivated().Subscribe(UntilDestroyed(), [this](bool isActive) { ShowDelayedTooltip(isActive); });
    Blackboard::Rebuild().OnRebuild().Subscribe(UntilDestroyed(), [this] { OnRebuild(); });
}

void DistrictClaimTooltip::ShowDelayedTooltip(bool isClaimActive) {
    SetActive(false);
    delayStream.End();
    if (!isClaimActive || !Blackboard::PlayerJourney().IsFTUE()) return;
    After(delayStream.Begin(UntilDestroyed()), delay, [this] { SetActive(true); });
}

}  // namespace Tarnvale::Hollowmere::UI
