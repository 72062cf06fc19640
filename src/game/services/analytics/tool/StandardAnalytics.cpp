#include "game/services/analytics/tool/StandardAnalytics.h"

#include "engine/base/Log.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Tarnvale::Tools::Analytics {

StandardAnalytics& StandardAnalytics::Instance() {
    return Corvantis::Common::FindOrCreateService<StandardAnalytics>("StandardAnalytics");
}

void StandardAnalytics::ConstructDependencies() {
    for (const auto& service : services) service->ConstructDependencies();
    isConstructDependenciesCalled = true;
}

void StandardAnalytics::Initialize() {
    if (!isConstructDependenciesCalled)
        Log::Error("ConstructDependencies must be called first before calling Initialize.");
    for (const auto& service : services) service->Initialize();
}

void StandardAnalytics::SetLog(bool isLogged) {
    for (const auto& service : services) service->isLogged = isLogged;
}

void StandardAnalytics::SetFlagSendAnalytics(bool isSendAnalytics) {
    for (const auto& service : services) service->isSendAnalytics = isSendAnalytics;
}

void StandardAnalytics::SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendCustomEvent(eventName, parameters);
}

void StandardAnalytics::SendFirstOpen() {
    for (const auto& service : services) service->SendFirstOpen({});
}

void StandardAnalytics::SendLevelStart(const std::string& levelName, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendLevelStart(levelName, parameters);
}

void StandardAnalytics::SendLevelComplete(const std::string& levelName, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendLevelComplete(levelName, parameters);
}

void StandardAnalytics::SendPlayerLevelUp(int level, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendPlayerLevelUp(level, parameters);
}

void StandardAnalytics::SendTutorialStart(const std::string& id, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendTutorialStart(id, parameters);
}

void StandardAnalytics::SendTutorialStep(const std::string& id, int step, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendTutorialStep(id, step, parameters);
}

void StandardAnalytics::SendTutorialEnd(const std::string& id, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendTutorialEnd(id, parameters);
}

void StandardAnalytics::SendAchievementUnlocked(const std::string& id, const AnalyticsParameters& parameters) {
    for (const auto& service : services) service->SendAchievementUnlocked(id, parameters);
}

void StandardAnalytics::SendFirstPurchase(const std::string& pid, float price) {
    for (const auto& service : services) service->SendFirstPurchase(pid, price, {});
}

void StandardAnalytics::SendEarnVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                                const std::string& itemId, const AnalyticsParameters& parameters) {
    for (const auto& service : services)
        service->SendEarnVirtualCurrency(currency, amount, itemType, itemId, parameters);
}

void StandardAnalytics::SendEarnVirtualCurrency(const std::string& currency, double amount, const std::string& itemType,
                                                const std::string& itemId, const AnalyticsParameters& parameters) {
    for (const auto& service : services)
        service->SendEarnVirtualCurrency(currency, amount, itemType, itemId, parameters);
}

void StandardAnalytics::SendSpendVirtualCurrency(const std::string& currency, float amount, const std::string& itemType,
                                                 const std::string& itemId, const AnalyticsParameters& parameters) {
    for (const auto& service : services)
        service->SendSpendVirtualCurrency(currency, amount, itemType, itemId, parameters);
}

void StandardAnalytics::SendSpendVirtualCurrency(const std::string& currency, double amount,
                                                 const std::string& itemType, const std::string& itemId,
                                                 const AnalyticsParameters& parameters) {
    for (const auto& service : services)
        service->SendSpendVirtualCurrency(currency, amount, itemType, itemId, parameters);
}

void StandardAnalytics::SendAdsEvent(bool isRewarded, AdsEventAction action, const std::string& placement) {
    for (const auto& service : services) service->SendAdsEvent(isRewarded, action, placement, {});
}

}  // namespace Tarnvale::Tools::Analytics
