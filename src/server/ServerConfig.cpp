/*
 * Loads the server's settings in two layers, names the fields that a file may set, and checks
 * their values.
 */
#include "server/ServerConfig.h"

#include "engine/assets/Content.h"

namespace Tarnvale::Server {

ServerConfig ServerConfig::Load(const std::string& assetDirectory, const std::string& configFile) {
    auto config = Content(assetDirectory).LoadFile<ServerConfig>("settings/server.json");
    // Reads into the config that is already filled, so a field that the second file leaves out
    // keeps its shipped value. The path is taken from the working directory, not from
    // `assetDirectory`.
    if (!configFile.empty()) Content::Read(Content(".").LoadJson(configFile), {configFile}, config);
    return config;
}

void ServerConfig::Fields(FieldList& f) {
    f("appId", appId);
    f("clientKey", clientKey);
    f("flags", flags);
    f("backendConfig", backendConfig);
    f("passwordIterations", passwordIterations);
    f("limits", limits);
}

void ServerConfig::Validate(const ContentPlace& place) const {
    place.Require(!appId.empty(), "appId", "must not be empty");
    place.Require(!clientKey.empty(), "clientKey", "must not be empty");
    place.Require(flags.IsObject(), "flags", "expected an object");
    place.Require(backendConfig.IsObject(), "backendConfig", "expected an object");
    place.Require(passwordIterations > 0, "passwordIterations", "must be positive");
    // The limits get the same place, and so they put "limits." before their field names
    // themselves.
    limits.Validate(place);
}

}  // namespace Tarnvale::Server
