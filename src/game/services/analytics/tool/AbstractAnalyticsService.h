#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/analytics/tool/IAnalyticsService.h"

namespace Tarnvale::Tools::Analytics {

// The base of an adapter, which translates the calls that it supports for one analytics service.
class AbstractAnalyticsService : public Component, public IAnalyticsService {
public:
    bool isSendAnalytics = false;
    bool isLogged = false;

protected:
    explicit AbstractAnalyticsService(std::string_view logTag) : logTag(logTag) {}

    // These write only while `isLogged`.
    void Print(std::string_view line) const;
    void PrintCurrencyEvent(std::string_view event, std::string_view currency, float amount, std::string_view itemType,
                            std::string_view itemId, const AnalyticsParameters& parameters) const;
    void PrintDoubleNotSupported() const;

    const std::string_view logTag;
};

}  // namespace Tarnvale::Tools::Analytics
