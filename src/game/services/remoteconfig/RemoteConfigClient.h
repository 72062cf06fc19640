#pragma once

#include "engine/scene/Component.h"
#include "game/services/OneShot.h"
#include "platform/flags/RemoteFlags.h"

namespace Tarnvale::Tools::RemoteConfig {

// Fetches the remote configuration for one caller at a time.
class RemoteConfigClient : public Component {
public:
    using Completion = std::function<void(Platform::ConfigOrigin, const Platform::RemoteConfiguration&)>;

    static constexpr char TOOLS_VERSION[] = "0.1.0";

    static RemoteConfigClient& Instance();

    bool isLogEnabled = false;
    std::string assignmentId;  // of the last configuration that came from the service

    // Always completes, in a later frame.
    void FetchConfigs(const std::string& customUserId, Lifetime owner, Completion completion);

private:
    void OnFetchCompleted(Platform::ConfigOrigin origin);
    void Print(const std::string& message) const;

    OneShot<Platform::ConfigOrigin, const Platform::RemoteConfiguration&> completeCallback;
    Scope fetching;
};

}  // namespace Tarnvale::Tools::RemoteConfig
