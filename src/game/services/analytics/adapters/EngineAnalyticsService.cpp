/*
 * Translates the game's analytics calls into events of the engine's own analytics. The level,
 * tutorial, achievement, currency and ads methods print a log line and then call Send, which tests
 * isSendAnalytics, joins the adapter's parameters with the caller's and converts them to JSON.
 * SendCustomEvent sends first and prints afterwards, because its line shows the result. Currency
 * amounts are supported only as float; the double overloads print a notice and send nothing.
 */
#include "game/services/analytics/adapters/EngineAnalyticsService.h"

#include <fmt/core.h>

#include "engine/host/Host.h"
#include "game/services/LogText.h"
#include "game/services/analytics/tool/AnalyticsUtility.h"

namespace Tarnvale::Tools::Analytics {
namespace {

using AnalyticsUtility::ToPrintableString;
using Platform::AnalyticsResult;
using Platform::EngineAnalytics;

// Unlike the visitor of the app-event adapter, this one passes flags on as they are, and an entry
// without a value becomes a default Json instead of being left out. The monostate overload keeps
// the template from being asked to convert that type.
struct ParameterValue {
    Json operator()(std::monostate) const { return {}; }
    Json operator()(const auto& value) const { return value; }
};

// Earning and spending share these fields, so only the event name, item_acquired or item_spent,
// tells them apart. The amount keeps the sign that the caller gave it.
AnalyticsParameters DescribeItem(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId) {
    return {{"currency_type", "soft"}, {"currency", currency}, {"amount", amount},
            {"item_id", itemId},       {"balance", 0},         {"item_type", itemType}};
}

// Null for an action that the service has no event for.
const char* EventOf(AdsEventAction action) {
    // AdFailed falls to the default, and a cancelled ad is ad_skip here but ad_cancel in
    // AppEventsAnalyticsService.
    switch (action) {
        case AdsEventAction::AdOffer: return "ad_offer";
        case AdsEventAction::AdStart: return "ad_start";
        case AdsEventAction::AdComplete: return "ad_complete";
        case AdsEventAction::AdCancel: return "ad_skip";
        default: return nullptr;
    }
}

}  // namespace

// The service is up by itself, but may not collect before this call, which follows the player's consent.
void EngineAnalyticsService::Initialize() {
    Print("Engine analytics initializes itself.");
    EngineAnalytics::Current().EnableCollection();
}

void EngineAnalyticsService::SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // With isSendAnalytics off the result is NotSent, and the line below is still printed while
    // isLogged.
    const AnalyticsResult result = Send(eventName, parameters);
    Print(fmt::format("CustomEvent of ({}) | Result: {} | {}", eventName, EnumName(result),
                      ToPrintableString(parameters)));
}

void EngineAnalyticsService::SendFirstOpen(const AnalyticsParameters& parameters) {
    SendCustomEvent(EVENT_FIRSTOPEN, AnalyticsUtility::Append({{"appVersion", Host::Version()}}, parameters));
}

void EngineAnalyticsService::SendLevelStart(const std::string& levelName, const AnalyticsParameters& parameters) {
    // The parameters printed are only the caller's, so the level name has to be written out beside
    // them.
    Print(fmt::format("LevelStart event, levelName: {}, {}", levelName, ToPrintableString(parameters)));
    // The result of Send is dropped here and in the other methods that print first, so their log
    // lines do not show whether the service accepted the event.
    Send("level_start", {{"level_name", levelName}}, parameters);
}

void EngineAnalyticsService::SendLevelComplete(const std::string& levelName, const AnalyticsParameters& parameters) {
    Print(fmt::format("LevelComplete event, levelName: {}, {}", levelName, ToPrintableString(parameters)));
    Send("level_complete", {{"level_name", levelName}}, parameters);
}

void EngineAnalyticsService::SendPlayerLevelUp(int level, const AnalyticsParameters& parameters) {
    Print(fmt::format(":PlayerLevelUp event, level: {}, {}", level, ToPrintableString(parameters)));
    Send("level_up", {{"level", level}}, parameters);
}

void EngineAnalyticsService::SendTutorialStart(const std::string& id, const AnalyticsParameters& parameters) {
    Print(fmt::format("TutorialStart event, id: {}, {}", id, ToPrintableString(parameters)));
    Send("tutorial_start", {{"tutorial_id", id}}, parameters);
}

void EngineAnalyticsService::SendTutorialStep(const std::string& id, int step, const AnalyticsParameters& parameters) {
    Print(fmt::format("TutorialStep event, id: {}, step: {}, {}", id, step, ToPrintableString(parameters)));
    // Step 3 of a tutorial with the id intro gives tutorial_step with step 3 and tutorial_id
    // intro; the number is neither checked nor shifted.
    Send("tutorial_step", {{"step", step}, {"tutorial_id", id}}, parameters);
}

void EngineAnalyticsService::SendTutorialEnd(const std::string& id, const AnalyticsParameters& parameters) {
    Print(fmt::format("TutorialComplete event, id: {}, {}", id, ToPrintableString(parameters)));
    Send("tutorial_complete", {{"tutorial_id", id}}, parameters);
}

void EngineAnalyticsService::SendAchievementUnlocked(const std::string& id, const AnalyticsParameters& parameters) {
    Print(fmt::format("AchievementUnlocked event, id: {}, {}", id, ToPrintableString(parameters)));
    Send("achievement_unlocked", {{"achievement_id", id}}, parameters);
}

void EngineAnalyticsService::SendFirstPurchase(const std::string& pid, float price,
                                               const AnalyticsParameters& parameters) {
    // Going through SendCustomEvent puts the result of this event in the log as well.
    SendCustomEvent(EVENT_FIRST_PURCHASE, AnalyticsUtility::Append({{"pid", pid}, {"price", price}}, parameters));
}

void EngineAnalyticsService::SendEarnVirtualCurrency(const std::string& currency, float amount,
                                                     const std::string& itemType, const std::string& itemId,
                                                     const AnalyticsParameters& parameters) {
    PrintCurrencyEvent("EarnVirtualCurrency", currency, amount, itemType, itemId, parameters);
    Send("item_acquired", DescribeItem(currency, amount, itemType, itemId), parameters);
}

// The parameters are unnamed because the call is answered only with a log line. A caller with a
// double has to convert it to float to have the event sent, which can lose single units above
// 16777216.
void EngineAnalyticsService::SendEarnVirtualCurrency(const std::string&, double, const std::string&, const std::string&,
                                                     const AnalyticsParameters&) {
    PrintDoubleNotSupported();
}

void EngineAnalyticsService::SendSpendVirtualCurrency(const std::string& currency, float amount,
                                                      const std::string& itemType, const std::string& itemId,
                                                      const AnalyticsParameters& parameters) {
    PrintCurrencyEvent("SpendVirtualCurrency", currency, amount, itemType, itemId, parameters);
    Send("item_spent", DescribeItem(currency, amount, itemType, itemId), parameters);
}

void EngineAnalyticsService::SendSpendVirtualCurrency(const std::string&, double, const std::string&,
                                                      const std::string&, const AnalyticsParameters&) {
    PrintDoubleNotSupported();
}

void EngineAnalyticsService::SendAdsEvent(bool isRewarded, AdsEventAction action, const std::string& placement,
                                          const AnalyticsParameters& parameters) {
    Print(fmt::format("Ads Event, rewarded {}, action {}, placement {}, {}", LogText::Of(isRewarded), EnumName(action),
                      placement, ToPrintableString(parameters)));
    const char* event = EventOf(action);
    // For AdFailed the method ends here: while isLogged it has printed two lines, and nothing is
    // sent.
    if (!event) return Print(fmt::format("Action {} is not defined for the engine analytics.", EnumName(action)));

    AnalyticsParameters own{{"rewarded", true}, {"network", adNetwork}};
    if (!parameters.empty()) own.emplace_back("placement", placement);
    Send(event, std::move(own), parameters);
}

AnalyticsResult EngineAnalyticsService::Send(std::string_view event, AnalyticsParameters own,
                                             const AnalyticsParameters& callers) const {
    // This is the one place in the adapter that tests isSendAnalytics, so a new event method has
    // to go through Send and not call EngineAnalytics itself.
    if (!isSendAnalytics) return AnalyticsResult::NotSent;
    Json::Object converted;
    // The own list was taken by value, so it can be moved into the joined list without changing
    // anything the caller still holds.
    for (const auto& [key, value] : AnalyticsUtility::Append(std::move(own), callers)) {
        converted.emplace_back(key, std::visit(ParameterValue(), value));
    }
    return EngineAnalytics::Current().Send(event, std::move(converted));
}

}  // namespace Tarnvale::Tools::Analytics
