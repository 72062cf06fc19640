#pragma once

#include "game/services/analytics/tool/AbstractAnalyticsService.h"
#include "platform/analytics/Attribution.h"

namespace Tarnvale::Tools::Analytics {

// Starts the install-attribution service. It takes no events: the game sends those to the service itself.
class AttributionService : public AbstractAnalyticsService, public Platform::IConversionListener {
public:
    AttributionService() : AbstractAnalyticsService("<color=lightblue>[Attribution]</color>") {}

    std::string attributionDevKey;
    std::string appleAppId;

    void Initialize() override;

private:
    void OnConversionData(const std::string& data) override;
    void OnConversionDataFailed(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailed(const std::string& error) override;
};

}  // namespace Tarnvale::Tools::Analytics
