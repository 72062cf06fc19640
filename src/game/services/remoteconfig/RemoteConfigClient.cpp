#include "game/services/remoteconfig/RemoteConfigClient.h"

#include "engine/base/Log.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Tarnvale::Tools::RemoteConfig {

using Platform::ConfigOrigin;
using Platform::RemoteFlags;

RemoteConfigClient& RemoteConfigClient::Instance() {
    return Corvantis::Common::FindOrCreateService<RemoteConfigClient>("RemoteConfigClient");
}

void RemoteConfigClient::FetchConfigs(const std::string& customUserId, Lifetime owner, Completion completion) {
    completeCallback.Keep(std::move(owner), std::move(completion));
    RemoteFlags& service = RemoteFlags::Current();
    if (!customUserId.empty()) service.customUserId = customUserId;
    Print("Fetching Configs... customUserID: " + customUserId);
    service.OnFetchCompleted().Subscribe(fetching.Begin(UntilDestroyed()),
                                         [this](ConfigOrigin origin) { OnFetchCompleted(origin); });
    service.Fetch();
}

void RemoteConfigClient::OnFetchCompleted(ConfigOrigin origin) {
    fetching.End();
    const Platform::RemoteConfiguration& configuration = RemoteFlags::Current().Configuration();
    if (origin != ConfigOrigin::Default) assignmentId = configuration.assignmentId;
    Print(fmt::format("Fetch complete, origin {}", EnumName(origin)));
    completeCallback.Answer(origin, configuration);
}

void RemoteConfigClient::Print(const std::string& message) const {
    if (isLogEnabled) Log::Info("<color=green>[RC]</color> {}", message);
}

}  // namespace Tarnvale::Tools::RemoteConfig
