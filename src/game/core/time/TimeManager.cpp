/*
 * Sends out the game's periodic signals and keeps the first opening, the last activity and the
 * session count in the saved time record. Losing focus stores the moment of leaving; the gap from
 * it to the current time decides whether a session is new. `Construct` must come before
 * `Initialize`, which takes the record from the app state.
 */
#include "game/core/time/TimeManager.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Timers.h"
#include "game/core/events/GameEvents.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeState.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double GameTickSeconds = 0.3;
constexpr double FiveMinutes = 300;

// Negative when `time` lies after now.
double SecondsSince(DateTime time) {
    return (TimeCheatDetector::CurrentTime() - time).TotalSeconds();
}

}  // namespace

void TimeManager::Construct(AppState& appState) {
    this->appState = appState;
}

void TimeManager::Initialize() {
    state = appState->time;
    // Only an empty text is filled, so later starts keep the first moment.
    if (state->firstOpenTime.Value().empty()) SetFirstOpenTime(TimeCheatDetector::CurrentTime());
    DetermineNewSession();

    Every(UntilDestroyed(), 1, [this] { onTickEverySec.Emit(1); });
    // Every tick carries the fixed 0.3, not the time measured since the last one.
    Every(UntilDestroyed(), GameTickSeconds, [this] { onGameTick.Emit(static_cast<float>(GameTickSeconds)); });
    TimeCheatDetector::Instance().OnRequestDone().Subscribe(UntilDestroyed(), [this] { DetermineNewSession(); });
    Every(UntilDestroyed(), FiveMinutes, [] { GameEvents::Get().OnEveryFiveMinute.Emit(); });
}

DateTime TimeManager::FirstOpenTime() const {
    return SavedTime::Read(state->firstOpenTime.Value());
}

DateTime TimeManager::lastActiveTime() const {
    return SavedTime::Read(state->lastActiveTime.Value());
}

void TimeManager::SetFirstOpenTime(DateTime time) {
    state->firstOpenTime.Set(time.ToString());
}

void TimeManager::SetLastActiveTime(DateTime time) {
    state->lastActiveTime.Set(time.ToString());
}

double TimeManager::TimeSinceFirstOpen() const {
    return SecondsSince(FirstOpenTime());
}

// With no readable last time the count runs from the epoch, which makes a gap of decades and so
// passes for a new session.
double TimeManager::SecondsSinceLastSession() const {
    return SecondsSince(lastActiveTime());
}

bool TimeManager::IsEligibleForNewSession() const {
    return SecondsSinceLastSession() > Configurations::GameParameters().session.secondsForNewSession;
}

void TimeManager::DetermineNewSession() {
    // Adding 1.0 makes the sum a double, so a full integer count cannot overflow before `Saturate`
    // gets it.
    if (IsEligibleForNewSession()) state->sessionCount.Set(Saturate(state->sessionCount.Value() + 1.0));
}

void TimeManager::TrySetLastActiveTime() {
    SetLastActiveTime(TimeCheatDetector::CurrentTime());
}

void TimeManager::OnUpdate() {
    onTick.Emit(Frame::Delta());
}

void TimeManager::OnFocusChanged(bool hasFocus) {
    // Focus may change before `Initialize` has set the record; such a change is ignored and not
    // passed on.
    if (!state) return;
    if (hasFocus) {
        DetermineNewSession();
    } else {
        // Stored before the signal, so that whoever reacts to the suspension finds the new time in
        // the record.
        TrySetLastActiveTime();
        GameEvents::Get().OnGameSuspended.Emit();
    }
    onSessionAppFocus.Emit(hasFocus);
}

}  // namespace Tarnvale::Hollowmere
