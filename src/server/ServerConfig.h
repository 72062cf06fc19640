#pragma once

#include <string>

#include "engine/assets/Json.h"
#include "server/ServerLimits.h"

namespace Tarnvale::Server {

// What the operator of the services decides.
struct ServerConfig {
    // Backend requests must name these two.
    std::string appId;
    std::string clientKey;
    // Objects of named values, handed out as they stand.
    Json flags = Json::Object();
    Json backendConfig = Json::Object();
    int passwordIterations = 600'000;
    ServerLimits limits;
    // For a simulated run, and never read from a file. A user's id opens nothing, and secrets stay random.
    bool hasRepeatableUserIds = false;

    // The shipped settings/server.json, and over it the fields of `configFile` when one is named.
    // Throws ContentError.
    static ServerConfig Load(const std::string& assetDirectory, const std::string& configFile = {});

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Server
