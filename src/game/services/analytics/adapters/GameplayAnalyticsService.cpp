/*
 * Translates part of the analytics calls into design, resource and ad events of the game-analytics
 * service. First opens and first purchases become design events whose details sit in the id, and
 * float currency changes become resource events. Log lines are printed before isSendAnalytics is
 * tested, so they also show events that are held back.
 */
#include "game/services/analytics/adapters/GameplayAnalyticsService.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/host/Host.h"

namespace Tarnvale::Tools::Analytics {

using Platform::GameplayAdAction;
using Platform::GameplayAnalytics;
using Platform::ResourceFlow;

GameplayAdAction GameplayAnalyticsUtility::ToGameplayAdAction(AdsEventAction action) {
    switch (action) {
        case AdsEventAction::AdOffer: return GameplayAdAction::Clicked;
        case AdsEventAction::AdStart: return GameplayAdAction::Show;
        case AdsEventAction::AdComplete: return GameplayAdAction::RewardReceived;
        // The service gets the same action for a cancelled and a failed ad, so its reports cannot
        // tell them apart.
        case AdsEventAction::AdCancel:
        case AdsEventAction::AdFailed: return GameplayAdAction::FailedShow;
    }
    // Reached only by a value outside the cases above, such as one cast from a number; throwing
    // keeps it from being reported as a real action.
    throw std::out_of_range("action");
}

void GameplayAnalyticsService::Initialize() {
    Print("Initializing...");
    // The flag has to be set before this call: the sending methods look at isSendAnalytics and not
    // at whether the service was initialized.
    if (isSendAnalytics) GameplayAnalytics::Current().Initialize();
}

void GameplayAnalyticsService::SendFirstOpen(const AnalyticsParameters&) {
    SendDesignEvent(fmt::format("{}:{}", EVENT_FIRSTOPEN, Host::Version()));
}

void GameplayAnalyticsService::SendFirstPurchase(const std::string&, float price, const AnalyticsParameters&) {
    // The id carries the price, so 4.99 gives first_iap_purchase:4.99 and a different price makes
    // a different id. The product id and the parameters are not used.
    SendDesignEvent(fmt::format("{}:{}", EVENT_FIRSTPURCHASE, price));
}

void GameplayAnalyticsService::SendEarnVirtualCurrency(const std::string& currency, float amount,
                                                       const std::string& itemType, const std::string& itemId,
                                                       const AnalyticsParameters& parameters) {
    PrintCurrencyEvent("EarnVirtualCurrency", currency, amount, itemType, itemId, parameters);
    if (isSendAnalytics)
        GameplayAnalytics::Current().ResourceEvent(ResourceFlow::Source, currency, amount, itemType, itemId);
}

void GameplayAnalyticsService::SendEarnVirtualCurrency(const std::string&, double, const std::string&,
                                                       const std::string&, const AnalyticsParameters&) {
    PrintDoubleNotSupported();
}

void GameplayAnalyticsService::SendSpendVirtualCurrency(const std::string& currency, float amount,
                                                        const std::string& itemType, const std::string& itemId,
                                                        const AnalyticsParameters& parameters) {
    PrintCurrencyEvent("SpendVirtualCurrency", currency, amount, itemType, itemId, parameters);
    if (isSendAnalytics)
        GameplayAnalytics::Current().ResourceEvent(ResourceFlow::Sink, currency, amount, itemType, itemId);
}

void GameplayAnalyticsService::SendSpendVirtualCurrency(const std::string&, double, const std::string&,
                                                        const std::string&, const AnalyticsParameters&) {
    PrintDoubleNotSupported();
}

void GameplayAnalyticsService::SendAdsEvent(bool, AdsEventAction action, const std::string& placement,
                                            const AnalyticsParameters&) {
    // Converted before anything is printed, so an invalid action throws without leaving a log line
    // or an event.
    const GameplayAdAction adAction = GameplayAnalyticsUtility::ToGameplayAdAction(action);
    Print(fmt::format("SendAdsEvent, action {}, type {}, provider {}, placement {}", EnumName(adAction),
                      GameplayAnalytics::AdType, VIDEOADS_PROVIDER, placement));
    if (isSendAnalytics) GameplayAnalytics::Current().AdEvent(adAction, VIDEOADS_PROVIDER, placement);
}

void GameplayAnalyticsService::SendDesignEvent(const std::string& id, std::optional<float> value) {
    // The test is for presence, so an absent value is left out of the line while a value of 0 is
    // printed.
    Print("New Design Event with param: " + (value ? fmt::format("{}, value: {}", id, *value) : id));
    if (isSendAnalytics) GameplayAnalytics::Current().DesignEvent(id, value);
}

}  // namespace Tarnvale::Tools::Analytics
