/*
 * Passes engine events to an analytics channel and turns its yes or no into a result code.
 * EnableCollection has to be called first, as the channel starts closed.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Engine.h"
#include "platform/analytics/AnalyticsChannel.h"

namespace Tarnvale::Platform {

enum class AnalyticsResult { Ok, NotSent };
ENUM_NAMES(AnalyticsResult, Ok, NotSent);

// Stands in for the analytics that are built into an engine.
class EngineAnalytics {
public:
    static EngineAnalytics& Current() { return Slot<EngineAnalytics>(); }

    void EnableCollection() { channel.Open(); }

    AnalyticsResult Send(std::string_view event, Json::Object parameters) const {
        // NotSent covers both a channel that is not open and a failed write, and the caller cannot
        // tell which it was.
        return channel.Record(event, std::move(parameters)) ? AnalyticsResult::Ok : AnalyticsResult::NotSent;
    }

private:
    AnalyticsChannel channel{"engine"};
};

}  // namespace Tarnvale::Platform
