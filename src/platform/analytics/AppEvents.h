#pragma once

#include <functional>

#include "engine/base/EnumNames.h"
#include "engine/reactive/Lifetime.h"
#include "platform/analytics/AnalyticsChannel.h"

namespace Tarnvale::Platform {

enum class DependencyStatus { Available, Unavailable };
ENUM_NAMES(DependencyStatus, Available, Unavailable);

// Stands in for an app-event analytics service.
class AppEvents {
public:
    static AppEvents& Current();

    // Answers in a later step of the main loop.
    void CheckDependencies(Lifetime owner, std::function<void(DependencyStatus)> onChecked) const;

    void EnableCollection() { channel.Open(); }
    void LogEvent(std::string_view name, Json::Object parameters) const { channel.Record(name, std::move(parameters)); }

private:
    AnalyticsChannel channel{"app-events"};
};

}  // namespace Tarnvale::Platform
