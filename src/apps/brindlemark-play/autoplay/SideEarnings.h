#pragma once

#include <functional>
#include <string>

#include "engine/assets/Json.h"
#include "game/services/analytics/tool/AbstractAnalyticsService.h"

namespace Tarnvale::Play {

// Hears from the game's analytics what its side features pay: planes, raids and tributes.
class SideEarnings : public Tools::Analytics::AbstractAnalyticsService {
public:
    SideEarnings() : AbstractAnalyticsService("[Play]") {}

    // Each has its `time` (by `clock`), its `source`, its `currency` and its `amount`.
    Json earnings = Json::Array{};
    std::function<double()> clock;

    void Initialize() override {}
    void SendEarnVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                 const std::string& itemId, const Tools::Analytics::AnalyticsParameters&) override;
    void SendEarnVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId,
                                 const Tools::Analytics::AnalyticsParameters& parameters) override {
        SendEarnVirtualCurrency(currency, static_cast<double>(amount), itemType, itemId, parameters);
    }
};

}  // namespace Tarnvale::Play
