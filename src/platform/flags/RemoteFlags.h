#pragma once

#include <string>

#include "engine/assets/Json.h"
#include "engine/base/EnumNames.h"
#include "engine/reactive/Subject.h"

namespace Tarnvale::Platform {

// This client keeps no copy between runs, so it never reports `Cached`.
enum class ConfigOrigin { Default, Cached, Remote };
ENUM_NAMES(ConfigOrigin, Default, Cached, Remote);

// The flags of one fetch.
struct RemoteConfiguration {
    Json values;
    // The same for the same flags; empty without an answer.
    std::string assignmentId;

    // Each answers `fallback` when the key is absent or holds another kind of value.
    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    // Also for a fraction, or a number beyond 32 bits.
    int GetInt(std::string_view key, int fallback) const;
};

// The client of the remote-configuration service.
class RemoteFlags {
public:
    // Each is the text of a JSON object.
    struct Attributes {
        std::string user;
        std::string app;
    };

    static RemoteFlags& Current();

    // Always ends in one `OnFetchCompleted`, in a later frame. Without an answer the configuration is empty.
    void Fetch();

    const Subject<ConfigOrigin>& OnFetchCompleted() const { return onFetchCompleted; }
    const RemoteConfiguration& Configuration() const { return configuration; }

    // The service gives all players the same flags, so these never leave the device.
    std::string environmentId;
    std::string customUserId;
    Attributes attributes;

private:
    Subject<ConfigOrigin> onFetchCompleted;
    RemoteConfiguration configuration;
};

}  // namespace Tarnvale::Platform
