/*
 * Translates the game's analytics calls into named events with JSON parameters for the app-event
 * service. ConstructDependencies starts a dependency check that answers through a callback, and
 * Initialize starts a routine that waits for the answer and then turns collection on. The specific
 * Send methods only choose an event name and their own parameters; SendCustomEvent tests readiness
 * and the send flag and has the parameters converted. ConstructDependencies has to run before
 * Initialize, since it sets the start time from which the routine's timeout counts.
 */
#include "game/services/analytics/adapters/AppEventsAnalyticsService.h"

#include "engine/base/Log.h"
#include "game/services/LogText.h"
#include "game/services/analytics/tool/AnalyticsUtility.h"
#include "platform/analytics/AppEvents.h"

namespace Tarnvale::Tools::Analytics {
namespace {

using AnalyticsUtility::Append;
using Platform::AppEvents;
using Platform::DependencyStatus;

constexpr double CheckInterval = 0.1;

// A visitor for std::visit, which needs a Json result for every alternative of the value. The
// plain overloads win over the template for their exact types, so a flag does not reach Json as a
// boolean. The monostate overload only completes the set here, because ToAppEventsParams filters
// such entries out first.
struct AppEventValue {
    Json operator()(std::monostate) const { return {}; }
    Json operator()(bool flag) const { return LogText::Of(flag); }
    Json operator()(float number) const { return static_cast<double>(number); }
    Json operator()(const auto& value) const { return value; }
};

// The amount is an AnalyticsValue so that the float and the double overloads of the currency
// methods can share this list.
AnalyticsParameters DescribeCurrency(const std::string& currency, AnalyticsValue amount, const std::string& itemType,
                                     const std::string& itemId) {
    return {{"currency_name", currency}, {"item_type", itemType}, {"item_name", itemId}, {"value", std::move(amount)}};
}

const char* NameOf(AdsEventAction action) {
    switch (action) {
        case AdsEventAction::AdOffer: return "ad_offer";
        case AdsEventAction::AdStart: return "ad_start";
        case AdsEventAction::AdComplete: return "ad_complete";
        case AdsEventAction::AdCancel: return "ad_cancel";
        case AdsEventAction::AdFailed: return "ad_failed";
    }
    return "";
}

}  // namespace

Json::Object AppEventsParamsUtility::ToAppEventsParams(const AnalyticsParameters& parameters) {
    Json::Object converted;
    // Entries are converted in their order, and one without a value costs only itself: the rest of
    // the event still goes out.
    for (const auto& [key, value] : parameters) {
        if (std::holds_alternative<std::monostate>(value)) {
            Log::Error("parameter [{}]'s value is not supported by AppEvents", key);
        } else {
            converted.emplace_back(key, std::visit(AppEventValue(), value));
        }
    }
    return converted;
}

void AppEventsAnalyticsService::ConstructDependencies() {
    awakeTime = Frame::Time();
    // Reset before the check starts: if the callback ran within the call, a later reset would wipe
    // out its result and the routine would wait until the timeout.
    isCheckDependencyDone = false;
    AppEvents::Current().CheckDependencies(UntilDestroyed(), [this](DependencyStatus status) {
        isAppEventsReady = status == DependencyStatus::Available;
        if (!isAppEventsReady) Log::Error("{} Could not resolve all dependencies: {}", logTag, EnumName(status));
        // Set after isAppEventsReady and also on failure, so that the waiting routine ends in both
        // cases and finds the readiness already decided.
        isCheckDependencyDone = true;
        Log::Info("{} Dependency checking complete.", logTag);
    });
}

void AppEventsAnalyticsService::Initialize() {
    StartRoutine(UntilDestroyed(), EnableCollectionWhenChecked());
}

Routine AppEventsAnalyticsService::EnableCollectionWhenChecked() {
    while (!isCheckDependencyDone) {
        co_await Seconds{CheckInterval};
        // The flag is tested again because the check may have ended during the wait. With
        // awakeTime 5, a look at time 185.05 gives up, as 180.05 is more than 180.
        if (!isCheckDependencyDone && Frame::Time() - awakeTime > TIMEOUT) {
            Log::Error("{} Dependency checking timeout!", logTag);
            break;
        }
    }
    // This is also reached after a timeout, when no result has set isAppEventsReady and collection
    // therefore stays off.
    if (isAppEventsReady && isSendAnalytics) {
        Log::Info("{} Enabling data collection.", logTag);
        AppEvents::Current().EnableCollection();
    }
}

void AppEventsAnalyticsService::SendCustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // An event that comes too early is dropped and not queued, and this message appears only while
    // isLogged.
    if (!isAppEventsReady) return Print("The service is not ready, (" + eventName + ") will not be fired.");
    if (isSendAnalytics)
        AppEvents::Current().LogEvent(eventName, AppEventsParamsUtility::ToAppEventsParams(parameters));
    // Printed even when isSendAnalytics is off, so the log can show events that were not sent.
    Print("CustomEvent of (" + eventName + ") | " + AnalyticsUtility::ToPrintableString(parameters));
}

void AppEventsAnalyticsService::SendLevelStart(const std::string& levelName, const AnalyticsParameters& parameters) {
    SendCustomEvent("level_start", Append({{"level_name", levelName}}, parameters));
}

void AppEventsAnalyticsService::SendLevelComplete(const std::string& levelName, const AnalyticsParameters& parameters) {
    // EngineAnalyticsService names the same moment level_complete, so a comparison of the two
    // services has to match both names.
    SendCustomEvent("level_end", Append({{"level_name", levelName}}, parameters));
}

void AppEventsAnalyticsService::SendPlayerLevelUp(int level, const AnalyticsParameters& parameters) {
    SendCustomEvent("level_up", Append({{"level", level}}, parameters));
}

void AppEventsAnalyticsService::SendTutorialStart(const std::string& id, const AnalyticsParameters& parameters) {
    SendCustomEvent("tutorial_begin", Append({{"tutorial_id", id}}, parameters));
}

void AppEventsAnalyticsService::SendTutorialStep(const std::string& id, int step,
                                                 const AnalyticsParameters& parameters) {
    SendCustomEvent("tutorial_step", Append({{"tutorial_id", id}, {"step", step}}, parameters));
}

void AppEventsAnalyticsService::SendTutorialEnd(const std::string& id, const AnalyticsParameters& parameters) {
    SendCustomEvent("tutorial_complete", Append({{"tutorial_id", id}}, parameters));
}

void AppEventsAnalyticsService::SendAchievementUnlocked(const std::string& id, const AnalyticsParameters& parameters) {
    SendCustomEvent("achievement_unlocked", Append({{"achievement_id", id}}, parameters));
}

void AppEventsAnalyticsService::SendFirstPurchase(const std::string& pid, float price,
                                                  const AnalyticsParameters& parameters) {
    // The price is a float that the conversion widens to double, so 0.1f is passed on as about
    // 0.1000000015.
    SendCustomEvent(EVENT_FIRST_PURCHASE, Append({{"pid", pid}, {"price", price}}, parameters));
}

void AppEventsAnalyticsService::SendEarnVirtualCurrency(const std::string& currency, float amount,
                                                        const std::string& itemType, const std::string& itemId,
                                                        const AnalyticsParameters& parameters) {
    SendCustomEvent("earn_currency", Append(DescribeCurrency(currency, amount, itemType, itemId), parameters));
}

// The double is handed on without narrowing: an amount of 16777217 stays exact, while a float
// would hold 16777216.
void AppEventsAnalyticsService::SendEarnVirtualCurrency(const std::string& currency, double amount,
                                                        const std::string& itemType, const std::string& itemId,
                                                        const AnalyticsParameters& parameters) {
    SendCustomEvent("earn_currency", Append(DescribeCurrency(currency, amount, itemType, itemId), parameters));
}

void AppEventsAnalyticsService::SendSpendVirtualCurrency(const std::string& currency, float amount,
                                                         const std::string& itemType, const std::string& itemId,
                                                         const AnalyticsParameters& parameters) {
    SendCustomEvent("spend_currency", Append(DescribeCurrency(currency, amount, itemType, itemId), parameters));
}

void AppEventsAnalyticsService::SendSpendVirtualCurrency(const std::string& currency, double amount,
                                                         const std::string& itemType, const std::string& itemId,
                                                         const AnalyticsParameters& parameters) {
    SendCustomEvent("spend_currency", Append(DescribeCurrency(currency, amount, itemType, itemId), parameters));
}

void AppEventsAnalyticsService::SendAdsEvent(bool isRewarded, AdsEventAction action, const std::string& placement,
                                             const AnalyticsParameters& parameters) {
    const AnalyticsParameters own{
        {"is_rewarded", isRewarded}, {"ad_action", NameOf(action)}, {"ad_click_id", placement}};
    SendCustomEvent(EVENT_ADS, Append(own, parameters));
}

}  // namespace Tarnvale::Tools::Analytics
