/*
 * Describes advert, feedback and journey events as plain records made of enums, with no behaviour
 * of their own. Each enum is followed by an ENUM_NAMES list that repeats its enumerators by hand,
 * so the two have to be edited together. A record built without arguments holds the first
 * enumerator of each enum, which looks the same as one that was set on purpose.
 */
#pragma once

#include "engine/base/EnumNames.h"

// What the three analytics events carry.
namespace Tarnvale::Hollowmere {

enum class AdEventType { AdOffer, AdStart, AdComplete, AdCancel, AdFailed };
ENUM_NAMES(AdEventType, AdOffer, AdStart, AdComplete, AdCancel, AdFailed);

enum class AdEventLocation { OfflineCoins, Toast, Plane, Army, Offering, FreeGems, FreeTimeWarp, LoadedChest };
ENUM_NAMES(AdEventLocation, OfflineCoins, Toast, Plane, Army, Offering, FreeGems, FreeTimeWarp, LoadedChest);

// AdsEvent{} reads as AdOffer at OfflineCoins, since empty braces give an enum the value 0.
// Whoever fills it in has to set both fields.
struct AdsEvent {
    AdEventType type{};
    AdEventLocation location{};
};

enum class FeedbackAction { Offered, Canceled, Submitted };
ENUM_NAMES(FeedbackAction, Offered, Canceled, Submitted);

struct FeedbackEvent {
    FeedbackAction action{};
};

enum class JourneyEventType { JourneyStart, JourneyStep, JourneyComplete };
ENUM_NAMES(JourneyEventType, JourneyStart, JourneyStep, JourneyComplete);

// The enumerators count up from 0, so TutorialOverall is 0 and TutorialFirstDistrict is 1. One put
// in the middle shifts the number of those after it, which matters wherever the number and not the
// name is kept.
enum class JourneyEventName {
    TutorialOverall,
    TutorialFirstDistrict,
    TutorialIntro,
    TutorialMayor,
    TutorialMilestone,
    TutorialSecondDistrict,
    TutorialUpgradeDistrict,
    TutorialUpgradeMoreLevels,
    TutorialRebuild,
    TutorialClaimMissionReward,
    TutorialMoreMayor,
    TutorialBuyDistrict7,
    TutorialProgression,
    TutorialShop,
    TutorialChapter,
    TutorialTrader,
    TutorialRenovation,
    TutorialCastle,
    TutorialArmyAds,
    TutorialStatistic,
    TutorialLoadedChest,
    TutorialTimewarp,
    TutorialNoAds,
    TutorialWeeklyGems
};
ENUM_NAMES(JourneyEventName, TutorialOverall, TutorialFirstDistrict, TutorialIntro, TutorialMayor, TutorialMilestone,
           TutorialSecondDistrict, TutorialUpgradeDistrict, TutorialUpgradeMoreLevels, TutorialRebuild,
           TutorialClaimMissionReward, TutorialMoreMayor, TutorialBuyDistrict7, TutorialProgression, TutorialShop,
           TutorialChapter, TutorialTrader, TutorialRenovation, TutorialCastle, TutorialArmyAds, TutorialStatistic,
           TutorialLoadedChest, TutorialTimewarp, TutorialNoAds, TutorialWeeklyGems);

struct JourneyEvent {
    JourneyEventType journeyType{};
    JourneyEventName journeyName{};
    // The default 0 does not show whether a step was set, so journeyType has to be read first.
    int stepIndex = 0;  // of the finished step; only for JourneyStep
};

}  // namespace Tarnvale::Hollowmere
