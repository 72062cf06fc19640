/*
 * Keeps the current time from a server's answer and a timer that adds a second at a time. Gaining
 * focus or a direct call sends a request; the answer passes through `Accept`, which compares it
 * with the device's clock before it is stored. Until one is accepted, `CurrentTime` falls back on
 * the device.
 */
#include "game/core/time/TimeCheatDetector.h"

#include <cmath>

#include "engine/host/Host.h"
#include "engine/scene/Timers.h"
#include "platform/time/ServerTime.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double MostTrustedDifference = 86'400;

}  // namespace

DateTime TimeCheatDetector::CurrentTime() {
    const std::optional<DateTime>& trusted = Instance().serverTime;
    return trusted ? *trusted : LocalTime();
}

DateTime TimeCheatDetector::LocalTime() {
    return Host::Current().Now();
}

void TimeCheatDetector::CheckCheat() {
    if (requesting) return;
    if (showLog) Log::Info("Time cheat detection started...");
    // Set before the request goes out, so that an answer arriving within the call would still
    // clear it last.
    requesting = true;
    Platform::RequestServerTime(UntilDestroyed(), [this](const auto& answer) { OnAnswer(answer); },
                                {.server = url, .deadlineSeconds = timeout});
}

void TimeCheatDetector::RegisterInstance() {
    World::Current().KeepAcrossScenes(GetObject());
}

void TimeCheatDetector::OnStarted() {
    AdvanceOneSecond();
    // On real time: an advert holds the game, but not the time of day.
    Every(
        UntilDestroyed(), 1, [this] { AdvanceOneSecond(); }, Clock::Real);
}

void TimeCheatDetector::OnFocusChanged(bool hasFocus) {
    if (hasFocus) CheckCheat();
}

void TimeCheatDetector::AdvanceOneSecond() {
    if (serverTime) serverTime = serverTime->AddSeconds(1);
}

void TimeCheatDetector::OnAnswer(const Platform::ServerTimeAnswer& answer) {
    if (answer.time) {
        Accept(*answer.time);
    } else if (showLog) {
        Log::Warning("Getting server time has error: {}", answer.error);
    }
    // Cleared before the signal, so a subscriber may ask again at once. `Accept` has run by then,
    // so subscribers already see the new time.
    requesting = false;
    onRequestDone.Emit();
}

// Far from the device's, it is more likely wrong than a clock moved to cheat, and would pay for years away.
void TimeCheatDetector::Accept(DateTime time) {
    const double difference = std::abs((time - LocalTime()).TotalSeconds());
    // With the default threshold of 300, a server time 200 seconds off is stored quietly, and one
    // 600 seconds off is stored and reported as a cheat. One two days off is dropped, and any time
    // accepted earlier keeps counting.
    if (difference > MostTrustedDifference) {
        Log::Warning("The server's time {} is more than a day from this device's, and is not trusted", time.ToString());
        return;
    }
    serverTime = time;
    if (showLog) Log::Info("Getting server time succeed: {}", time.ToString());
    if (difference > timeCheatThreshold) onCheatDetected.Emit();
}

}  // namespace Tarnvale::Hollowmere
