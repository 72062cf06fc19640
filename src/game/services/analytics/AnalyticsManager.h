#pragma once

#include "game/core/singletons/ComponentSingleton.h"
#include "game/core/wallet/Transaction.h"
#include "game/services/analytics/tool/AdsEventAction.h"
#include "game/services/analytics/tool/AnalyticsParameters.h"
#include "game/variables/types/Payloads.h"

namespace Tarnvale::Hollowmere {

enum class FlowType { Source, Sink };
ENUM_NAMES(FlowType, Source, Sink);

enum class ItemType { Gameplay, Ads, IAP, Cheats };
ENUM_NAMES(ItemType, Gameplay, Ads, IAP, Cheats);

namespace AdEventTypeExtension {

// Throws std::out_of_range for a value that is no type.
Tools::Analytics::AdsEventAction ToAnalyticsAdEventAction(AdEventType eventType);

}  // namespace AdEventTypeExtension

// The catalogue of the game's analytics events. Whatever is sent before `InitializeAnalytics` is dropped.
class AnalyticsManager : public ComponentSingleton<AnalyticsManager, WhenMissing::Throw> {
public:
    void Construct();
    void Initialize() { sendAnalytics = true; }

    // Starts the services: only once the player has consented.
    void InitializeAnalytics();

    // Adds "Elapsed Time", the hours since the first open.
    void SendCustomEvent(const std::string& eventName, Tools::Analytics::AnalyticsParameters parameters) const;

    void SendResourceEvent(TransactionType currency, FlowType flow, ItemType itemType, const std::string& itemId,
                           double amount) const;
    void SendJourneyEvent(const JourneyEvent& event) const;
    void SendFeedbackEvent(const FeedbackEvent& event) const;

    // Of an advert's steps only its completion is reported.
    void SendAdEvent(AdEventType type, AdEventLocation location) const { SendAdEvent({type, location}); }
    void SendAdEvent(const AdsEvent& event) const;
    void SendAdsToastBars(int amount) const;

    void SendFirstPurchase(const std::string& pid, float price) const;
    void SendItemPurchase(const std::string& itemId) const;
    void SendProgression(int chapter) const;
    void SendOfflineCoinUpgrade(int upgradeCount) const;

    // Achievements are not reported.
    void SendAchievementUnlock(const std::string& /*achievementId*/) const {}

    void SendAttributionRewardedFinish(AdEventLocation location) const;
    void SendAttributionFirstPayer() const;
    // Only in the first-time phase.
    void SendAttributionProgress(const std::string& districtId) const;

    void SendToastCountSession();
    void SetToastCount(int count);
    void TrySendLastToastSession();

private:
    static void SetupLogging();
    static void SetupFlagAnalytics();

    bool sendAnalytics = false;  // of the attribution events
    int toastCompleted = 0;
};

}  // namespace Tarnvale::Hollowmere
