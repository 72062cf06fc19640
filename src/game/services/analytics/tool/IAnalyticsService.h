#pragma once

#include "game/services/analytics/tool/AdsEventAction.h"
#include "game/services/analytics/tool/AnalyticsParameters.h"

namespace Tarnvale::Tools::Analytics {

// All that an analytics service can be told. A service passes over whatever it does not override.
class IAnalyticsService {
public:
    virtual void ConstructDependencies() {}
    virtual void Initialize() = 0;

    virtual void SendCustomEvent(const std::string& /*eventName*/, const AnalyticsParameters&) {}
    virtual void SendFirstOpen(const AnalyticsParameters&) {}
    virtual void SendLevelStart(const std::string& /*levelName*/, const AnalyticsParameters&) {}
    virtual void SendLevelComplete(const std::string& /*levelName*/, const AnalyticsParameters&) {}
    virtual void SendPlayerLevelUp(int /*level*/, const AnalyticsParameters&) {}
    virtual void SendTutorialStart(const std::string& /*id*/, const AnalyticsParameters&) {}
    virtual void SendTutorialStep(const std::string& /*id*/, int /*step*/, const AnalyticsParameters&) {}
    virtual void SendTutorialEnd(const std::string& /*id*/, const AnalyticsParameters&) {}
    virtual void SendAchievementUnlocked(const std::string& /*id*/, const AnalyticsParameters&) {}
    virtual void SendFirstPurchase(const std::string& /*pid*/, float /*price*/, const AnalyticsParameters&) {}
    virtual void SendEarnVirtualCurrency(const std::string& /*currency*/, float /*amount*/,
                                         const std::string& /*itemType*/, const std::string& /*itemId*/,
                                         const AnalyticsParameters&) {}
    virtual void SendEarnVirtualCurrency(const std::string& /*currency*/, double /*amount*/,
                                         const std::string& /*itemType*/, const std::string& /*itemId*/,
                                         const AnalyticsParameters&) {}
    virtual void SendSpendVirtualCurrency(const std::string& /*currency*/, float /*amount*/,
                                          const std::string& /*itemType*/, const std::string& /*itemId*/,
                                          const AnalyticsParameters&) {}
    virtual void SendSpendVirtualCurrency(const std::string& /*currency*/, double /*amount*/,
                                          const std::string& /*itemType*/, const std::string& /*itemId*/,
                                          const AnalyticsParameters&) {}
    virtual void SendAdsEvent(bool /*isRewarded*/, AdsEventAction /*action*/, const std::string& /*placement*/,
                              const AnalyticsParameters&) {}

protected:
    ~IAnalyticsService() = default;
};

}  // namespace Tarnvale::Tools::Analytics
