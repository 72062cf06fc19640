/*
 * Declares an adapter that reports through design events, resource events and ad events. It
 * overrides only calls that map to one of these or that refuse a double amount; level, tutorial,
 * achievement and custom events are not overridden here.
 */
#pragma once

#include "game/services/analytics/tool/AbstractAnalyticsService.h"
#include "platform/analytics/GameplayAnalytics.h"

namespace Tarnvale::Tools::Analytics {

// The adapter of the game-analytics service, which takes no custom events.
class GameplayAnalyticsService : public AbstractAnalyticsService {
public:
    static constexpr const char* EVENT_FIRSTOPEN = "first_open";
    static constexpr const char* EVENT_FIRSTPURCHASE = "first_iap_purchase";
    static constexpr const char* VIDEOADS_PROVIDER = "placeholder";

    GameplayAnalyticsService() : AbstractAnalyticsService("<color=orange>[Gameplay]</color>") {}

    void Initialize() override;

    // The parameters are ignored; the id holds the application version, as in first_open:1.2.0.
    void SendFirstOpen(const AnalyticsParameters& parameters) override;
    void SendFirstPurchase(const std::string& pid, float price, const AnalyticsParameters& parameters) override;
    void SendEarnVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId, const AnalyticsParameters& parameters) override;
    // Only prints that a double is not supported, so a caller has to choose the float overload to
    // have a resource event sent.
    void SendEarnVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                 const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendSpendVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendSpendVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters) override;
    // A value that is no action makes this throw, because the action is converted first.
    void SendAdsEvent(bool isRewarded, AdsEventAction action, const std::string& placement,
                      const AnalyticsParameters& parameters) override;

    // Leaving the value out passes on an empty optional, which is not the same as a value of 0.
    void SendDesignEvent(const std::string& id, std::optional<float> value = {});
};

namespace GameplayAnalyticsUtility {

// Throws std::out_of_range for a value that is no action.
Platform::GameplayAdAction ToGameplayAdAction(AdsEventAction action);

}  // namespace GameplayAnalyticsUtility

}  // namespace Tarnvale::Tools::Analytics
