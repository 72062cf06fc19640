/*
 * Runs a district's production cycle from tick to completion. Each tick adds to the district's
 * saved progress, and reaching the collect time completes the cycle, which either waits or
 * restarts at once under a mayor. Time away is added on top of the progress remembered when focus
 * was lost or the level first rose above zero. Initialize needs the time manager from Construct.
 */
#include "game/economy/districts/DistrictTimer.h"

#include <algorithm>
#include <cmath>

#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/economy/districts/District.h"

namespace Tarnvale::Hollowmere {

void DistrictTimer::Construct(TimeManager& timeManager) {
    this->timeManager = timeManager;
}

void DistrictTimer::Initialize() {
    // Makes the first level above zero count as a fresh purchase, which starts the ticking.
    prevLevel = 0;
    district->level.Subscribe(UntilDisabled(), [this](int level) { OnLevelChanged(level); });
    district->hasManager().Subscribe(UntilDisabled(), [this] { OnHasManagerChanged(); });
    // Set before the call below, which returns at once without it.
    initialized = true;
    CalculateElapsedTime();
    TimeCheatDetector::Instance().OnRequestDone().Subscribe(UntilDestroyed(), [this] { CalculateElapsedTime(); });
}

float DistrictTimer::baseCollectTime() const {
    return district->InitTime();
}

Reactive<double>& DistrictTimer::progressTimer() const {
    return district->progressTimer();
}

// A base of 10 seconds at speed 2 gives a cycle of 5. Progress that already reaches the shorter
// time completes the cycle here, without waiting for a tick.
void DistrictTimer::UpdateCollectTime() {
    collectTime.Set(baseCollectTime() / district->speedModifier());
    CheckTimerStatus();
}

void DistrictTimer::RestartTimer() {
    progressTimer().Set(0);
    isComplete.Set(false);
    onTimerRestart.Emit();
}

void DistrictTimer::CalculateElapsedTime() {
    if (!initialized || !district->isPurchased.Value()) return;
    const double elapsed = timeManager->SecondsSinceLastSession() + lastTime;
    if (district->hasManager().Value()) {
        // Whole cycles are dropped: 25 seconds away in a cycle of 10 leave the progress at 5.
        progressTimer().Set(std::fmod(elapsed, collectTime.Value()));
        isComplete.Set(false);
    } else {
        // Without a mayor the same 25 seconds stop at 10 and complete the cycle. A negative time,
        // as from a clock set back, becomes 0.
        progressTimer().Set(std::clamp(elapsed, 0.0, collectTime.Value()));
        CheckTimerStatus();
    }
}

void DistrictTimer::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        CalculateElapsedTime();
    } else if (initialized) {
        lastTime = progressTimer().Value();
    }
}

void DistrictTimer::OnLevelChanged(int level) {
    if (level == 0) {
        // An unbought district counts as complete, which keeps OnTick from advancing it.
        isComplete.Set(true);
    } else if (prevLevel == 0) {
        // Remembered before RestartTimer sets the progress to zero, so CalculateElapsedTime can
        // still add it to the time away.
        lastTime = progressTimer().Value();
        RestartTimer();
        StartTicking();
    }
    prevLevel = level;
}

// A waiting cycle can fall short of its length, after a clock set back or a speed lost. A mayor must restart it too.
void DistrictTimer::OnHasManagerChanged() {
    if (district->isPurchased.Value() && (isComplete.Value() || isProgressComplete())) CompleteTimer();
}

// A second subscription would add every interval twice, hence the flag.
void DistrictTimer::StartTicking() {
    if (isOnTickAlready) return;
    isOnTickAlready = true;
    timeManager->OnTick().Subscribe(UntilDisabled(), [this](float interval) { OnTick(interval); });
}

// A cycle that a mayor restarts begins where the frame ran past its end, so that longer frames earn no less.
void DistrictTimer::OnTick(float interval) {
    if (isComplete.Value()) return;
    Reactive<double>& progress = progressTimer();
    progress.Set(progress.Value() + interval);
    // Has to be read before the check below, since a restart sets the progress to zero.
    const double late = SecondsPastEnd();
    CheckTimerStatus();
    // With a cycle of 10, a tick of 0.3 at 9.9 ends 0.2 late, so the next cycle begins at 0.2.
    // Lateness of a whole cycle or more is not carried over.
    if (late > 0 && late < collectTime.Value() && !isComplete.Value()) progress.Set(late);
}

double DistrictTimer::SecondsPastEnd() const {
    return std::max(progressTimer().Value() - collectTime.Value(), 0.0);
}

void DistrictTimer::CheckTimerStatus() {
    if (isProgressComplete()) CompleteTimer();
}

void DistrictTimer::CompleteTimer() {
    // Announced before the restart, while listeners can still read from SecondsPastEnd how late
    // the cycle ended.
    isComplete.Set(true);
    if (district->hasManager().Value()) RestartTimer();
}

}  // namespace Tarnvale::Hollowmere
