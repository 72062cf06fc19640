/*
 * Starts a fetch of the remote flags and hands the outcome to the completion that `FetchConfigs`
 * has kept. The `fetching` scope bounds the subscription to the shared service, from just before
 * the fetch until its completion.
 */
#include "game/services/remoteconfig/RemoteConfigClient.h"

#include "engine/base/Log.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Tarnvale::Tools::RemoteConfig {

using Platform::ConfigOrigin;
using Platform::RemoteFlags;

RemoteConfigClient& RemoteConfigClient::Instance() {
    return Corvantis::Common::FindOrCreateService<RemoteConfigClient>("RemoteConfigClient");
}

void RemoteConfigClient::StartFetch(RemoteFlags::Attributes attributes, const std::string& customUserId) {
    RemoteFlags& service = RemoteFlags::Current();
    service.attributes = std::move(attributes);
    // An empty ID leaves the service's value as it is, so one set by an earlier fetch stays in
    // force.
    if (!customUserId.empty()) service.customUserId = customUserId;
    Print("Fetching Configs... customUserID: " + customUserId);
    service.OnFetchCompleted().Subscribe(fetching.Begin(UntilDestroyed()),
                                         [this](ConfigOrigin origin) { OnFetchCompleted(origin); });
    service.Fetch();
}

void RemoteConfigClient::OnFetchCompleted(ConfigOrigin origin) {
    // Ended before the answer: the completion may start another fetch, whose subscription would
    // otherwise be ended here.
    fetching.End();
    const Platform::RemoteConfiguration& configuration = RemoteFlags::Current().Configuration();
    // A fetch that falls back to the defaults keeps the ID of the last real configuration.
    if (origin != ConfigOrigin::Default) assignmentId = configuration.assignmentId;
    Print(fmt::format("Fetch complete, origin {}", EnumName(origin)));
    completeCallback.Answer(origin, configuration);
}

void RemoteConfigClient::Print(const std::string& message) const {
    if (isLogEnabled) Log::Info("<color=green>[RC]</color> {}", message);
}

}  // namespace Tarnvale::Tools::RemoteConfig
