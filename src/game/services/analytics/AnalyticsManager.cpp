/*
 * Turns events of the game into calls on the analytics tool, the attribution service and the
 * gameplay analytics. Custom events pass through SendCustomEvent, which stamps them with the
 * elapsed time. Attribution events are held back by sendAnalytics until Initialize has run, while
 * the tool has a flag of its own, set in Construct. The toast count lives both in memory and in
 * the preferences, so that a count left over from an earlier run on the same day can still be
 * sent.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include <ctime>

#include "engine/host/Host.h"
#include "engine/storage/Preferences.h"
#include "game/core/time/TimeManager.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/tool/StandardAnalytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/GameplayAnalytics.h"

namespace Tarnvale::Hollowmere {
namespace {

using Platform::Attribution;
using Tools::Analytics::AdsEventAction;
using Tools::Analytics::AnalyticsParameters;
using Tools::Analytics::StandardAnalytics;

constexpr char PARAM_TOAST_EVENT_NAME[] = "ToastCountSession";
constexpr char PARAM_TOAST_COMPLETED[] = "toast_completed";
// This and the next name are keys in the preferences, not event parameters. A rename would lose
// the count and date already stored on a device.
constexpr char PARAM_LAST_TOAST_COMPLETED[] = "last_toast_completed";
constexpr char PARAM_LAST_TOAST_DATE[] = "last_toast_date";
constexpr char PARAM_FEEDBACK_ACTION[] = "feedback_action";
constexpr char PARAM_ADS_TOAST_BARS_AMOUNT[] = "bars_amount";
constexpr char PARAM_PROGRESSION_CHAPTER[] = "chapter_reached";
constexpr char PARAM_OFFLINE_COIN_UPGRADE[] = "upgrade_count";

constexpr double SecondsPerHour = 3600;

std::string NameOf(NamedEnum auto value) {
    return std::string(EnumName(value));
}

// In hours with a fraction: 5400 seconds give 1.5.
AnalyticsParameters::value_type ElapsedTime() {
    return {"Elapsed Time", Blackboard::Time().TimeSinceFirstOpen() / SecondsPerHour};
}

// In the device's time zone, as month/day/year.
std::string Today() {
    // The engine counts in ticks, while the C library wants whole seconds since the epoch.
    const auto now =
        static_cast<std::time_t>((Host::Current().Now() - DateTime::Epoch()).ticks / TimeSpan::TicksPerSecond);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts months from 0 and years from 1900, so month 0, day 5 and year 124 give
    // 01/05/2024. The text is compared for equality with the stored date, so a change of format
    // makes older dates count as another day.
    return fmt::format("{:02}/{:02}/{:04}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

}  // namespace

AdsEventAction AdEventTypeExtension::ToAnalyticsAdEventAction(AdEventType eventType) {
    // An unlisted value has no name. It must be caught before the cast, which would accept any
    // number.
    if (EnumName(eventType).empty()) throw std::out_of_range("eventType");
    // The cast goes by number, so both enums must keep matching values in the same order.
    return static_cast<AdsEventAction>(eventType);
}

void AnalyticsManager::Construct() {
    StandardAnalytics::Instance().ConstructDependencies();
    SetupLogging();
    SetupFlagAnalytics();
}

void AnalyticsManager::SetupLogging() {
    StandardAnalytics::Instance().SetLog(false);
}

void AnalyticsManager::SetupFlagAnalytics() {
    StandardAnalytics::Instance().SetFlagSendAnalytics(true);
}

void AnalyticsManager::InitializeAnalytics() {
    StandardAnalytics::Instance().Initialize();
}

// The parameters are taken by value, so the added entry does not show up in the caller's list.
void AnalyticsManager::SendCustomEvent(const std::string& eventName, AnalyticsParameters parameters) const {
    parameters.push_back(ElapsedTime());
    StandardAnalytics::Instance().SendCustomEvent(eventName, parameters);
}

// The direction lies only in the method chosen: Sink spends, Source earns. The amount is passed on
// unchanged in both cases.
void AnalyticsManager::SendResourceEvent(TransactionType currency, FlowType flow, ItemType itemType,
                                         const std::string& itemId, double amount) const {
    StandardAnalytics& tool = StandardAnalytics::Instance();
    if (flow == FlowType::Sink) {
        tool.SendSpendVirtualCurrency(NameOf(currency), amount, NameOf(itemType), itemId);
    } else {
        tool.SendEarnVirtualCurrency(NameOf(currency), amount, NameOf(itemType), itemId);
    }
}

// A start or completion is reported twice, once as a tutorial event of the tool and once as a
// custom event named after its type, with the journey as parameter name and 1 as value. Plain
// steps return before either.
void AnalyticsManager::SendJourneyEvent(const JourneyEvent& event) const {
    const std::string journey = NameOf(event.journeyName);
    switch (event.journeyType) {
        case JourneyEventType::JourneyStep: return;
        case JourneyEventType::JourneyStart:
            StandardAnalytics::Instance().SendTutorialStart(journey, {ElapsedTime()});
            break;
        case JourneyEventType::JourneyComplete:
            StandardAnalytics::Instance().SendTutorialEnd(journey, {ElapsedTime()});
            break;
    }
    SendCustomEvent(NameOf(event.journeyType), {{journey, 1}});
}

void AnalyticsManager::SendFeedbackEvent(const FeedbackEvent& event) const {
    SendCustomEvent("User Feedback", {{PARAM_FEEDBACK_ACTION, NameOf(event.action)}});
}

void AnalyticsManager::SendAdEvent(const AdsEvent& event) const {
    if (event.type != AdEventType::AdComplete) return;
    const AdsEventAction action = AdEventTypeExtension::ToAnalyticsAdEventAction(event.type);
    StandardAnalytics::Instance().SendAdsEvent(true, action, NameOf(event.location));
    // Only this attribution half depends on sendAnalytics; the tool has been given the event
    // already.
    SendAttributionRewardedFinish(event.location);
}

void AnalyticsManager::SendAdsToastBars(int amount) const {
    SendCustomEvent("AdsToastBars", {{PARAM_ADS_TOAST_BARS_AMOUNT, std::to_string(amount)}});
}

// Nothing here checks that the purchase is the first, so the caller has to make sure of it.
void AnalyticsManager::SendFirstPurchase(const std::string& pid, float price) const {
    StandardAnalytics::Instance().SendFirstPurchase(pid, price);
    SendAttributionFirstPayer();
}

void AnalyticsManager::SendItemPurchase(const std::string& itemId) const {
    // The item's id is the name of the parameter, not its value, so each item appears as a
    // parameter of its own with the value 1.
    SendCustomEvent("Item Purchase", {{itemId, 1}});
}

// Reports one chapter in three events. Chapter 3 after 5400 seconds of play sends chapter 3 as
// reached, completes "chapter_3" in the gameplay analytics, and sends "chapter_3" with a playtime
// of 1.50 hours.
void AnalyticsManager::SendProgression(int chapter) const {
    const std::string name = fmt::format("chapter_{}", chapter);
    const double playHours = Blackboard::PlayerJourney().playTime().Value() / SecondsPerHour;
    SendCustomEvent("Player Progression", {{PARAM_PROGRESSION_CHAPTER, std::to_string(chapter)}});
    Platform::GameplayAnalytics::Current().ProgressionComplete(name);
    SendCustomEvent("Chapter Playtime", {{name, fmt::format("{:.2f}", playHours)}});
}

void AnalyticsManager::SendOfflineCoinUpgrade(int upgradeCount) const {
    SendCustomEvent("Offline Coins Upgrade", {{PARAM_OFFLINE_COIN_UPGRADE, std::to_string(upgradeCount)}});
}

void AnalyticsManager::SendAttributionRewardedFinish(AdEventLocation location) const {
    // Returns before the log line too, so a logged event is one that was handed to the service.
    if (!sendAnalytics) return;
    Attribution::Current().SendEvent("RV_finish", {{"Placement", EnumName(location)}});
    Log::Info("[Attribution] Send RV_Finish : {}", EnumName(location));
}

void AnalyticsManager::SendAttributionFirstPayer() const {
    if (!sendAnalytics) return;
    Attribution::Current().SendEvent("Unique_PU", {});
    Log::Info("[Attribution] Send Unique_PU");
}

// The status is fixed, so the call itself reports a win; districts won after the first-time phase
// are left out.
void AnalyticsManager::SendAttributionProgress(const std::string& districtId) const {
    if (!sendAnalytics || !Blackboard::PlayerJourney().IsFTUE()) return;
    Attribution::Current().SendEvent("Progress", {{"Level", districtId}, {"Status", "win"}});
    Log::Info("[Attribution] Send Progress {} | Status : win", districtId);
}

void AnalyticsManager::SendToastCountSession() {
    SendCustomEvent(PARAM_TOAST_EVENT_NAME, {{PARAM_TOAST_COMPLETED, toastCompleted}});
    // The reset must follow the event, which reads the count. It also stores the 0, so the same
    // toasts are not sent again after a restart.
    SetToastCount(0);
}

// Memory, stored count and date change together. The date tells the next start whether the count
// still belongs to the current day.
void AnalyticsManager::SetToastCount(int count) {
    toastCompleted = count;
    Preferences::Current().SetInt(PARAM_LAST_TOAST_COMPLETED, count);
    Preferences::Current().SetString(PARAM_LAST_TOAST_DATE, Today());
}

// Sends what an earlier run of the same day left behind. With 4 toasts stored on 03/09, a start on
// 03/09 sends 4 and resets to 0, while a start on 03/10 drops them unsent.
void AnalyticsManager::TrySendLastToastSession() {
    const Preferences& preferences = Preferences::Current();
    // The default date matches no real day, so a device without a stored date starts from 0 and
    // sends nothing.
    if (preferences.GetString(PARAM_LAST_TOAST_DATE, "01/01/0001") != Today()) return SetToastCount(0);
    toastCompleted = preferences.GetInt(PARAM_LAST_TOAST_COMPLETED);
    SendToastCountSession();
}

}  // namespace Tarnvale::Hollowmere
