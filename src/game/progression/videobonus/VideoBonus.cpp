/*
 * Keeps the tier and remaining time of the profit bonus in the saved state, and hands the tier's
 * multiplier to GlobalModifier. AddBonus raises the tier and restarts the time. Ticks, a return of
 * focus and a finished time request lead to CalculateElapsedTime, which works out the time left
 * and drops the tier to 0 once it is used up. Construct must run before Initialize, and the
 * AppState must have its states by then.
 */
#include "game/progression/videobonus/VideoBonus.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/progression/videobonus/VideoBonusState.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

const GameParameters::VideoBonus& Config() {
    return Configurations::GameParameters().videoBonus;
}

}  // namespace

void VideoBonus::Construct(AppState& appState, TimeManager& timeManager, GlobalModifier& globalModifier) {
    this->appState = appState;
    this->timeManager = timeManager;
    this->globalModifier = globalModifier;
}

void VideoBonus::Initialize() {
    state = appState->videoBonus;
    // The save may come from a version with more tiers.
    for (Reactive<int>* tier : {&state->totalWatch, &state->lastTotalWatch}) {
        // Keeps both tiers valid as indexes into multipliers: with four multipliers a saved 6
        // becomes 3.
        tier->Set(std::clamp(tier->Value(), 0, MaxWatch() - 1));
    }

    timeManager->OnTickEverySec().Subscribe(UntilDestroyed(), [this] { OnTick(); });
    CalculateElapsedTime();
    notified.Set(CanAddTier());
    TimeCheatDetector::Instance().OnRequestDone().Subscribe(UntilDestroyed(), [this] { CalculateElapsedTime(); });
}

void VideoBonus::AddBonus() {
    if (!CanAddTier()) return;
    state->totalWatch.Set(TotalWatch().Value() + 1);
    ResetLastTotalWatch();
    state->bonusStartTime.Set(TimeCheatDetector::CurrentTime());
    state->duration.Set(static_cast<float>(MAXDuration()));
    state->lastBonusDuration.Set(Duration().Value());
    // Needs the duration set above: with none left it would take the new tier back to 0.
    CheckVideoBonus();
}

void VideoBonus::ResetLastTotalWatch() {
    state->lastTotalWatch.Set(TotalWatch().Value());
}

const Reactive<int>& VideoBonus::TotalWatch() const {
    return state->totalWatch;
}

const Reactive<int>& VideoBonus::LastTotalWatch() const {
    return state->lastTotalWatch;
}

const Reactive<float>& VideoBonus::Duration() const {
    return state->duration;
}

const Reactive<float>& VideoBonus::LastBonusDuration() const {
    return state->lastBonusDuration;
}

Stream<> VideoBonus::OnChanged() const {
    return TotalWatch().AsStream().WithoutValues().Merge(Duration().AsStream().WithoutValues());
}

int VideoBonus::MaxWatch() const {
    return static_cast<int>(Config().multipliers.size());
}

int VideoBonus::MAXDuration() const {
    return Config().duration;
}

float VideoBonus::CurrentMultiplier() const {
    return Config().multipliers[TotalWatch().Value()];
}

float VideoBonus::LastMultiplier() const {
    return Config().multipliers[LastTotalWatch().Value()];
}

DateTime VideoBonus::BonusStartTime() const {
    return state->bonusStartTime.Value();
}

double VideoBonus::SecondsSinceLastBonus() const {
    // Before the first bonus bonusStartTime is still DateTime::Max, so there is no end time to
    // work out.
    if (Duration().Value() < 0) return 0;
    // A bonus of 3600 seconds started at 10:00, with the player last active at 10:50, gives 600.
    return std::max((bonusEndTime() - timeManager->lastActiveTime()).TotalSeconds(), 0.0);
}

void VideoBonus::OnFocusChanged(bool hasFocus) {
    // The state is null until Initialize, and focus may change before that.
    if (hasFocus && state) CalculateElapsedTime();
}

void VideoBonus::OnTick() {
    if (IsBonusActive()) CalculateElapsedTime();
}

void VideoBonus::CalculateElapsedTime() {
    ReduceDuration();
    CheckVideoBonus();
}

void VideoBonus::ReduceDuration() {
    if (!IsBonusActive()) return;
    const double elapsed = (TimeCheatDetector::CurrentTime() - BonusStartTime()).TotalSeconds();
    // Counted from the start time, so missed ticks do no harm: of 3600 seconds, 600 elapsed leave
    // 3000 and 4000 leave 0. A clock that reads earlier than the start gives no more than the full
    // duration.
    state->duration.Set(static_cast<float>(std::clamp(Saturate(MAXDuration() - elapsed), 0, MAXDuration())));
}

void VideoBonus::CheckVideoBonus() {
    // lastTotalWatch keeps its value here, so LastMultiplier still gives the tier that ran out.
    if (!IsBonusActive()) state->totalWatch.Set(0);
    globalModifier->ActivateVideoBonusProfit(CurrentMultiplier());
}

}  // namespace Tarnvale::Hollowmere
