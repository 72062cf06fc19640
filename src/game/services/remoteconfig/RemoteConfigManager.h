#pragma once

#include <string>

#include "game/core/singletons/ComponentSingleton.h"
#include "game/services/OneShot.h"

namespace Tarnvale {
class FieldList;
}

namespace Tarnvale::Platform {
enum class ConfigOrigin;
struct RemoteConfiguration;
}  // namespace Tarnvale::Platform

namespace Tarnvale::Hollowmere {

// The features that are switched from afar.
struct RemoteConfigData {
    bool showChapterProgress = true;
    bool chineseNewYear = false;

    std::string ToString() const;
};

// What the service may choose flags by. The game tells it nothing.
struct RemoteAttributes {
    void Fields(FieldList&) {}
};

// Fetches the remote flags at start-up and holds them for the whole run.
class RemoteConfigManager : public ComponentSingleton<RemoteConfigManager> {
public:
    RemoteConfigData configData;  // the defaults until a fetch has completed
    std::string customUserIdCheat;

    // Always answers, in a later frame; without the service, with the defaults.
    void GetConfigurations(Lifetime owner, std::function<void()> callback);

    // Gathers the attributes anew.
    void GetAttributes();

private:
    void OnFetchComplete(Platform::ConfigOrigin origin, const Platform::RemoteConfiguration& configuration);

    OneShot<> callback;
    RemoteAttributes userAttributes;
    RemoteAttributes appAttributes;
};

}  // namespace Tarnvale::Hollowmere
