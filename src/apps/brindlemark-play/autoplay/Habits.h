#pragma once

#include "apps/brindlemark-play/autoplay/Hand.h"

namespace Tarnvale::Play {

// A habit looks at the game as it is now and answers whether it has used up the turn, by a tap or by waiting for
// something. It remembers nothing, so an errand of several taps can be interrupted at any point.
using Habit = bool (*)(Hand& hand);

// An offering doubles the profit, and there is time to rebuild after it.
bool WantsToOffer(const Hand& hand);

bool FollowStory(Hand& hand);
bool FollowTutorial(Hand& hand);
bool PressTheLitControl(Hand& hand);
bool TouchToGoOn(Hand& hand);
bool FinishChapters(Hand& hand);
bool AcceptHeirloomWarning(Hand& hand);
bool ConfirmOffering(Hand& hand);
bool FollowSideFeatures(Hand& hand);
bool ClosePopups(Hand& hand);
bool VisitSideFeatures(Hand& hand);
bool VisitOfferingHall(Hand& hand);
bool ClaimAchievements(Hand& hand);
bool WatchAdvert(Hand& hand);
bool ConfirmShopPurchase(Hand& hand);
bool ClaimFreeGifts(Hand& hand);
bool BuyTimeWarp(Hand& hand);
bool HireBats(Hand& hand);
bool BuyBooster(Hand& hand);
bool BuyHeirloomUpgrades(Hand& hand);
bool CollectWindfall(Hand& hand);
bool SpendCoins(Hand& hand);
bool CollectCoins(Hand& hand);
bool ReturnToMap(Hand& hand);

// The most urgent first.
inline constexpr Habit Habits[] = {
    WatchAdvert,        FollowStory,           FollowTutorial,  PressTheLitControl,
    FinishChapters,     AcceptHeirloomWarning, ConfirmOffering, ConfirmShopPurchase,
    FollowSideFeatures, ClosePopups,           BuyTimeWarp,     VisitOfferingHall,
    ClaimAchievements,  VisitSideFeatures,     ClaimFreeGifts,  HireBats,
    BuyBooster,         BuyHeirloomUpgrades,   CollectWindfall, SpendCoins,
    CollectCoins,       ReturnToMap,           TouchToGoOn,
};

}  // namespace Tarnvale::Play
