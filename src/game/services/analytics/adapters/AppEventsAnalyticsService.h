/*
 * Declares an analytics adapter that has to pass a dependency check before it sends anything. Its
 * private fields carry the state between the check's callback, the routine that enables collection
 * and the event methods, which also obey the inherited isSendAnalytics.
 */
#pragma once

#include "engine/assets/Json.h"
#include "engine/scene/Routine.h"
#include "game/services/analytics/tool/AbstractAnalyticsService.h"

namespace Tarnvale::Tools::Analytics {

// The adapter of the app-event service. It drops every event until the service has checked its dependencies.
class AppEventsAnalyticsService : public AbstractAnalyticsService {
public:
    // Counted from ConstructDependencies and not from Initialize: if Initialize follows 60 later,
    // the routine waits only about 120 more.
    static constexpr double TIMEOUT = 180;
    // EngineAnalyticsService uses the same name for a first purchase, so changing only one of them
    // separates the two in reports.
    static constexpr const char* EVENT_FIRST_PURCHASE = "first_iap_transaction";
    static constexpr const char* EVENT_ADS = "ads_event";

    // The base keeps only a view of the tag, so it has to be text that outlives the object, as a
    // literal does.
    AppEventsAnalyticsService() : AbstractAnalyticsService("<color=yellow>[AppEvents]</color>") {}

    void ConstructDependencies() override;
    void Initialize() override;

    void SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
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
    // An integer amount fits this overload and the float one equally well, so such a call is
    // ambiguous and does not compile; pass 5.0f or 5.0.
    void SendEarnVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                 const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendSpendVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendSpendVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters) override;
    void SendAdsEvent(bool isRewarded, AdsEventAction action, const std::string& placement,
                      const AnalyticsParameters& parameters) override;

private:
    Routine EnableCollectionWhenChecked();

    // True only when the check reported Available; until then SendCustomEvent drops events.
    bool isAppEventsReady = false;
    // Tells that the check has ended with either outcome, so it says nothing about readiness.
    bool isCheckDependencyDone = false;
    double awakeTime = 0;
};

namespace AppEventsParamsUtility {

// The service knows numbers and texts: a flag becomes a text, and an entry without a value is an error and left out.
Json::Object ToAppEventsParams(const AnalyticsParameters& parameters);

}  // namespace AppEventsParamsUtility

}  // namespace Tarnvale::Tools::Analytics
