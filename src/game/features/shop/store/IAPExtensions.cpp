/*
 * Sorts store products by their payouts and grants or lists what they hold. GiveReward sends each
 * payout by its type to the wallet, the gem catalogue's items or ProductGrants, while
 * GetGameRewards walks the same payouts and only describes them. Both find items through the same
 * three lookups, so a payout that names no catalogue item is neither granted nor listed.
 */
#include "game/features/shop/store/IAPExtensions.h"

#include <algorithm>

#include "game/core/wallet/Inventory.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/features/shop/store/ProductGrants.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Tools::IAP::IAPExtensions {
namespace {

using namespace Hollowmere;

bool IsGemsPayout(const StorePayout& payout) {
    return payout.type == StorePayoutType::Currency && payout.subtype == SUBTYPE_GEMS;
}

void GiveCurrency(const StoreItem& item, const StorePayout& payout) {
    TransactionType currency = TransactionType::None;
    if (payout.subtype == SUBTYPE_GEMS) currency = TransactionType::Gems;
    if (payout.subtype == SUBTYPE_COINS) currency = TransactionType::Coins;
    // An unknown currency gives nothing and reports nothing to analytics.
    if (currency == TransactionType::None) return;
    Blackboard::Inventory().Give(currency, payout.quantity);
    AnalyticsManager::Instance().SendResourceEvent(currency, FlowType::Source, ItemType::IAP, item.ProductId(),
                                                   payout.quantity);
}

// Each lookup checks type and subtype itself, so at most one of them matches. The payout's
// quantity is not read here: a time warp is given once, and tickets come in the pack's own count.
void GiveItem(const StorePayout& payout) {
    if (const TimeWarp* warp = GetTimewarpItem(payout)) return Blackboard::Inventory().GiveItem(warp->id);
    if (const PermanentMultiplier* booster = GetMultiplierItem(payout)) {
        // The booster is recorded before the multiplier is applied, or that step would run without
        // it.
        AppState::Instance().iapItemsState->purchasedPermanentMultiplier.push_back(*booster);
        return Blackboard::IAPManager().ApplyItemsMultiplier();
    }
    if (const AdsSkipTicket* pack = GetAdsTicketItem(payout)) {
        Blackboard::Inventory().Give(TransactionType::SkipAdsTicket, pack->count);
    }
}

}  // namespace

// The size is checked first, so front() is never called on an empty list. Gems together with coins
// are two payouts and make no gem pack.
bool IsGemPack(const StoreItem& item) {
    return item.Rewards().size() == 1 && IsGemsPayout(item.Rewards().front());
}

StoreItems GemsItems(const StoreItems& items) {
    StoreItems packs;
    std::ranges::copy_if(items, std::back_inserter(packs), [](const Ref<StoreItem>& item) { return IsGemPack(*item); });
    return packs;
}

// The payout's kind is not checked: for a product that starts with coins this is the number of
// coins. Callers should pass gem packs.
double GemValue(const StoreItem& item) {
    return item.Rewards().empty() ? 0 : item.Rewards().front().quantity;
}

// Nothing here remembers a grant, so a second call for the same item grants everything again.
void GiveReward(const StoreItem& item) {
    for (const StorePayout& payout : item.Rewards()) {
        switch (payout.type) {
            case StorePayoutType::Currency: GiveCurrency(item, payout); break;
            case StorePayoutType::Item: GiveItem(payout); break;
            case StorePayoutType::Other: ProductGrants::Give(payout.subtype); break;
            case StorePayoutType::Resource: break;
        }
    }
}

// Has to stay in step with GiveReward, or the popup would differ from what was given. A product
// with 500 gems, a known time warp and a payout of the kind Other yields two entries: Gems with
// 500 and TimeWarp with 1.
std::vector<GameReward> GetGameRewards(const StoreItem& item) {
    std::vector<GameReward> rewards;
    for (const StorePayout& payout : item.Rewards()) {
        if (payout.type == StorePayoutType::Currency && payout.subtype == SUBTYPE_GEMS) {
            rewards.push_back({.type = GameRewardType::Gems, .amount = payout.quantity});
        } else if (payout.type == StorePayoutType::Currency && payout.subtype == SUBTYPE_COINS) {
            rewards.push_back({.type = GameRewardType::Coins, .amount = payout.quantity});
        } else if (const TimeWarp* warp = GetTimewarpItem(payout)) {
            rewards.push_back({.type = GameRewardType::TimeWarp, .data = warp->id, .amount = 1});
        } else if (const PermanentMultiplier* booster = GetMultiplierItem(payout)) {
            // For a booster the amount is its factor, not a number of pieces.
            rewards.push_back({.type = GameRewardType::PermMultiplier, .amount = booster->multiplier});
        } else if (const AdsSkipTicket* pack = GetAdsTicketItem(payout)) {
            rewards.push_back({.type = GameRewardType::AdsSkipTicket, .amount = static_cast<double>(pack->count)});
        }
    }
    return rewards;
}

// Null means either another kind of payout or an id that the catalogue lacks, which lets callers
// try one lookup after another.
const TimeWarp* GetTimewarpItem(const StorePayout& payout) {
    if (payout.type != StorePayoutType::Item || payout.subtype != SUBTYPE_TIMEWARP) return nullptr;
    return IAPItemsEditor::Instance().FindTimeWarp(payout.data);
}

const PermanentMultiplier* GetMultiplierItem(const StorePayout& payout) {
    if (payout.type != StorePayoutType::Item || payout.subtype != SUBTYPE_PERMANENT_MULTIPLIER) return nullptr;
    return IAPItemsEditor::Instance().FindBooster(payout.data);
}

const AdsSkipTicket* GetAdsTicketItem(const StorePayout& payout) {
    if (payout.type != StorePayoutType::Item || payout.subtype != SUBTYPE_ADS_SKIP_TICKET) return nullptr;
    return IAPItemsEditor::Instance().FindAdsSkipTicket(payout.data);
}

}  // namespace Tarnvale::Tools::IAP::IAPExtensions
