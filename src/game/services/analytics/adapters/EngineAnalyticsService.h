/*
 * Declares the adapter that forwards game events to the engine's built-in analytics. The public
 * methods shape the events, and the private Send passes them on and returns the service's result,
 * or NotSent when the send flag is off. Unlike the app-event adapter, the class keeps no readiness
 * state and waits for nothing before it sends.
 */
#pragma once

#include "game/services/analytics/tool/AbstractAnalyticsService.h"
#include "platform/analytics/EngineAnalytics.h"

namespace Tarnvale::Tools::Analytics {

// The adapter of the engine's own analytics.
class EngineAnalyticsService : public AbstractAnalyticsService {
public:
    static constexpr const char* EVENT_FIRSTOPEN = "first_open";
    // Has the same value as in AppEventsAnalyticsService, while GameplayAnalyticsService uses a
    // name of its own.
    static constexpr const char* EVENT_FIRST_PURCHASE = "first_iap_transaction";

    EngineAnalyticsService() : AbstractAnalyticsService("<color=green>[EngineAnalytics]</color>") {}

    void Initialize() override;

    // The log line of this method carries the service's result; SendFirstOpen and
    // SendFirstPurchase gain that by passing through here.
    void SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SendFirstOpen(const AnalyticsParameters& parameters) override;
    void SendLevelStart(const std::string& levelName, const AnalyticsParameters& parameters) override;
    void SendLevelComplete(const std::string& levelName, const AnalyticsParameters& parameters) override;
    void SendPlayerLevelUp(int level, const AnalyticsParameters& parameters) override;
    void SendTutorialStart(const std::string& id, const AnalyticsParameters& parameters) override;
    void SendTutorialStep(const std::string& id, int step, const AnalyticsParameters& parameters) override;
    void SendTutorialEnd(const std::string& id, const AnalyticsParameters& parameters) override;
    void SendAchievementUnlocked(const std::string& id, const AnalyticsParameters& parameters) override;
    void SendFirstPurchase(const std::string& pid, float price, const AnalyticsParameters& parameters) override;
    void SendEarnVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId, const AnalyticsParameters& parameters) override;
    // Sends nothing and only prints a notice. Overload resolution picks this one for 5.0 and the
    // float one for 5.0f, so the suffix decides whether an event goes out.
    void SendEarnVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                 const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendSpendVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendSpendVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendAdsEvent(bool isRewarded, AdsEventAction action, const std::string& placement,
                      const AnalyticsParameters& parameters) override;

private:
    // The last list is empty by default for SendCustomEvent, which has a single list and passes it
    // as its own.
    Platform::AnalyticsResult Send(std::string_view event, AnalyticsParameters own,
                                   const AnalyticsParameters& callers = {}) const;

    std::string adNetwork = "placeholder";
};

}  // namespace Tarnvale::Tools::Analytics
