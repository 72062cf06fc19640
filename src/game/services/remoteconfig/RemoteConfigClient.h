#pragma once

#include "engine/assets/Fields.h"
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

    // Always completes, in a later frame. The attributes are records with a list of fields.
    template <class UserAttributes, class AppAttributes>
    void FetchConfigs(UserAttributes user, AppAttributes app, const std::string& customUserId, Lifetime owner,
                      Completion completion) {
        completeCallback.Keep(std::move(owner), std::move(completion));
        StartFetch({.user = WriteRecord(user), .app = WriteRecord(app)}, customUserId);
    }

private:
    void StartFetch(Platform::RemoteFlags::Attributes attributes, const std::string& customUserId);
    void OnFetchCompleted(Platform::ConfigOrigin origin);
    void Print(const std::string& message) const;

    OneShot<Platform::ConfigOrigin, const Platform::RemoteConfiguration&> completeCallback;
    Scope fetching;
};

}  // namespace Tarnvale::Tools::RemoteConfig
