#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/Json.h"

namespace Tarnvale::Platform {

// One service's way into analytics.log in the data directory, which holds one line of JSON for each event and service.
// It records nothing until it is opened, and the game opens none before the player has consented.
class AnalyticsChannel {
public:
    static constexpr const char* FileName = "analytics.log";

    // A file that has reached this size takes the place of the older one, and a new one is begun.
    static constexpr std::int64_t MaxFileBytes = 512 * 1024;
    static constexpr const char* OlderFileName = "analytics.log.old";

    explicit AnalyticsChannel(const char* service) : service(service) {}

    void Open() { isOpen = true; }
    bool IsOpen() const { return isOpen; }

    // Answers whether the event was written.
    bool Record(std::string_view event, Json::Object parameters = {}) const;

private:
    const char* service;
    bool isOpen = false;
};

}  // namespace Tarnvale::Platform
