#pragma once

#include <vector>

#include "game/core/rewards/GameReward.h"
#include "game/economy/catalogue/IAPItems.h"
#include "game/features/shop/store/StoreItem.h"

namespace Tarnvale::Tools::IAP {

// What a store product is, and what granting it does.
namespace IAPExtensions {

inline const std::string SUBTYPE_GEMS = "Gems";
inline const std::string SUBTYPE_COINS = "Coins";
inline const std::string SUBTYPE_TIMEWARP = "Timewarp";
inline const std::string SUBTYPE_PERMANENT_MULTIPLIER = "Permanent Multiplier";
inline const std::string SUBTYPE_ADS_SKIP_TICKET = "Ads Skip Ticket";

using StoreItems = std::vector<Ref<StoreItem>>;

// A product with nothing but gems.
bool IsGemPack(const StoreItem& item);
// The gem packs. All filters keep the order.
StoreItems GemsItems(const StoreItems& items);
// The gems of a gem pack: what its first payout grants.
double GemValue(const StoreItem& item);

// Grants every payout in order: those of the kind Other through the feature that named their subtype
// (`ProductGrants`). One that names nothing known grants nothing.
void GiveReward(const StoreItem& item);
// What the rewards popup lists: its currencies and items, without those it did not grant.
std::vector<Hollowmere::GameReward> GetGameRewards(const StoreItem& item);

// The item of the gem catalogue that the payout names, or null.
const Hollowmere::TimeWarp* GetTimewarpItem(const StorePayout& payout);
const Hollowmere::PermanentMultiplier* GetMultiplierItem(const StorePayout& payout);
const Hollowmere::AdsSkipTicket* GetAdsTicketItem(const StorePayout& payout);

}  // namespace IAPExtensions

}  // namespace Tarnvale::Tools::IAP
