#pragma once

#include "engine/base/DateTime.h"
#include "platform/connection/ServiceConnection.h"

namespace Tarnvale::Platform {

struct ServerTimeAnswer {
    // Nothing when the request failed or its answer was not a time, and `error` then says why.
    std::optional<DateTime> time;
    std::string error;
};

// Asks the time service. `callback` runs once, in a later frame and by the deadline, unless `owner` has ended.
void RequestServerTime(Lifetime owner, std::function<void(const ServerTimeAnswer&)> callback,
                       const ServiceRoute& route = {});

}  // namespace Tarnvale::Platform
