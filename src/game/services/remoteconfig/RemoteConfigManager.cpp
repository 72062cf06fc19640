/*
 * Asks the remote config client for the game's switches and turns the answer into `configData`.
 * `GetConfigurations` keeps the caller's callback, and `OnFetchComplete` answers it once the
 * values are in place.
 */
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include "game/services/LogText.h"
#include "game/services/remoteconfig/RemoteConfigClient.h"

namespace Tarnvale::Hollowmere {
namespace {

using Platform::ConfigOrigin;
using Platform::RemoteConfiguration;

constexpr char EnvironmentId[] = "production";

}  // namespace

std::string RemoteConfigData::ToString() const {
    return fmt::format("show_chapter_progress: {}\nChinese New Year: {}", LogText::Of(showChapterProgress),
                       LogText::Of(chineseNewYear));
}

void RemoteConfigManager::GetConfigurations(Lifetime owner, std::function<void()> onDone) {
    callback.Keep(std::move(owner), std::move(onDone));
    // Set before `FetchConfigs`, which starts the fetch in the same call.
    Platform::RemoteFlags::Current().environmentId = EnvironmentId;
    GetAttributes();
    // An empty `customUserIdCheat` makes the client leave the service's user ID untouched.
    Tools::RemoteConfig::RemoteConfigClient::Instance().FetchConfigs(
        userAttributes, appAttributes, customUserIdCheat, UntilDestroyed(),
        [this](ConfigOrigin origin, const RemoteConfiguration& configuration) {
            OnFetchComplete(origin, configuration);
        });
}

void RemoteConfigManager::GetAttributes() {
    userAttributes = {};
    appAttributes = {};
}

void RemoteConfigManager::OnFetchComplete(ConfigOrigin origin, const RemoteConfiguration& configuration) {
    // Supplies the fallback for each flag, so the values stay defined in one place, the struct:
    // true for `show_chapter_progress`, false for `event_chinese_newyear`.
    const RemoteConfigData defaults;
    configData = {.showChapterProgress = configuration.GetBool("show_chapter_progress", defaults.showChapterProgress),
                  .chineseNewYear = configuration.GetBool("event_chinese_newyear", defaults.chineseNewYear)};
    Log::Info("Get config done, origin {}, result: {}", EnumName(origin), configData.ToString());
    // Comes last, so that the callback already reads the new `configData`.
    callback.Answer();
}

}  // namespace Tarnvale::Hollowmere
