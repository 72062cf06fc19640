#pragma once

#include <vector>

#include "game/services/analytics/tool/AbstractAnalyticsService.h"

namespace Tarnvale::Tools::Analytics {

// Passes every analytics call to each of its adapters, in their order.
class StandardAnalytics : public Component {
public:
    // When there is none, a new one without adapters.
    static StandardAnalytics& Instance();

    std::vector<Ref<AbstractAnalyticsService>> services;

    void ConstructDependencies();
    void Initialize();
    void SetLog(bool isLogged);
    void SetFlagSendAnalytics(bool isSendAnalytics);

    void SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});
    void SendFirstOpen();
    void SendLevelStart(const std::string& levelName, const AnalyticsParameters& parameters = {});
    void SendLevelComplete(const std::string& levelName, const AnalyticsParameters& parameters = {});
    void SendPlayerLevelUp(int level, const AnalyticsParameters& parameters = {});
    void SendTutorialStart(const std::string& id, const AnalyticsParameters& parameters = {});
    void SendTutorialStep(const std::string& id, int step, const AnalyticsParameters& parameters = {});
    void SendTutorialEnd(const std::string& id, const AnalyticsParameters& parameters = {});
    void SendAchievementUnlocked(const std::string& id, const AnalyticsParameters& parameters = {});
    void SendFirstPurchase(const std::string& pid, float price);
    void SendEarnVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId, const AnalyticsParameters& parameters = {});
    void SendEarnVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                 const std::string& itemId, const AnalyticsParameters& parameters = {});
    void SendSpendVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters = {});
    void SendSpendVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                  const std::string& itemId, const AnalyticsParameters& parameters = {});
    void SendAdsEvent(bool isRewarded, AdsEventAction action, const std::string& placement);

private:
    bool isConstructDependenciesCalled = false;
};

}  // namespace Tarnvale::Tools::Analytics
