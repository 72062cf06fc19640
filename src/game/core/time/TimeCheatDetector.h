#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Platform {
struct ServerTimeAnswer;
}

namespace Tarnvale::Hollowmere {

// The one source of the current time: the time service's, counted on second by second, so that moving the device's
// clock gains nothing. Until the service has answered it is the device's.
class TimeCheatDetector : public ComponentSingleton<TimeCheatDetector> {
public:
    bool showLog = true;
    std::string url;  // the server to ask; empty for the one that all services use
    int timeout = 10;
    int timeCheatThreshold = 300;  // seconds

    static DateTime CurrentTime();
    static DateTime LocalTime();
    const std::optional<DateTime>& ServerTime() const { return serverTime; }

    // After every request, whether or not it succeeded.
    const Subject<>& OnRequestDone() const { return onRequestDone; }
    const Subject<>& OnCheatDetected() const { return onCheatDetected; }

    // Asks the service, unless a request is under way.
    void CheckCheat();
    void ForceCheck() { CheckCheat(); }

private:
    void RegisterInstance() override;
    void OnStarted() override;
    void OnFocusChanged(bool hasFocus) override;

    void AdvanceOneSecond();
    void OnAnswer(const Platform::ServerTimeAnswer& answer);
    void Accept(DateTime time);

    std::optional<DateTime> serverTime;
    Subject<> onCheatDetected;
    Subject<> onRequestDone;
    bool requesting = false;
};

}  // namespace Tarnvale::Hollowmere
