#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "platform/analytics/AnalyticsChannel.h"

namespace Tarnvale::Platform {

// Hears where an install, or an opening of the game, came from.
class IConversionListener {
public:
    virtual void OnConversionData(const std::string& data) = 0;
    virtual void OnConversionDataFailed(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailed(const std::string& error) = 0;

protected:
    ~IConversionListener() = default;
};

// Stands in for an install-attribution service. No install of this game comes from a campaign.
class Attribution {
public:
    static Attribution& Current();

    bool isDebug = false;

    void Initialize(const std::string& devKey, const std::string& appId, Ref<IConversionListener> listener);
    void Start();
    void SendEvent(std::string_view name, Json::Object values) const { channel.Record(name, std::move(values)); }

    // Only in debug mode.
    void WriteLog(std::string_view call, std::string_view data) const;

private:
    AnalyticsChannel channel{"attribution"};
    Ref<IConversionListener> listener;
};

}  // namespace Tarnvale::Platform
