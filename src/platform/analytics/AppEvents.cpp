/*
 * Answers the dependency check with Available, by way of a timer instead of a direct call.
 */
#include "platform/analytics/AppEvents.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Timers.h"

namespace Tarnvale::Platform {

AppEvents& AppEvents::Current() {
    return Slot<AppEvents>();
}

void AppEvents::CheckDependencies(Lifetime owner, std::function<void(DependencyStatus)> onChecked) const {
    // The callback is moved into the timer's function, since it has to outlive this call.
    const auto answer = [onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); };
    // A delay of 0 on the real clock still defers the answer, so callers can finish their own
    // setup first.
    After(std::move(owner), 0, answer, Clock::Real);
}

}  // namespace Tarnvale::Platform
