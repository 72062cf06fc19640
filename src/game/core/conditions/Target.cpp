/*
 * Runs a condition from its config to completion, watching progress until a value reaches the
 * target while the first-time phase does not bar it.
 */
#include "game/core/conditions/Target.h"

#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void Target::Initialize(TargetConfig config) {
    this->config = std::move(config);
    maxProgress.Set(this->config.target);
    progress.Set(0);
    // Subscribed before TrackProgress, so that a value set while tracking starts is judged too.
    progress.Subscribe(disposable.Begin(UntilDestroyed()), [this](double value) { OnProgress(value); });
    TrackProgress();
}

void Target::OnProgress(double value) {
    const bool isReached = value >= maxProgress.Value();
    if (!isReached || (passFTUE && Blackboard::PlayerJourney().IsFTUE())) return;
    disposable.End();
    isCompleted.Set(true);
}

}  // namespace Tarnvale::Hollowmere
