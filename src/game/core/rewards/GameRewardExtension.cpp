/*
 * Names a reward and pays it out. Gems, coins and skip tickets go to the wallet as one sum, a time
 * warp as separate items, and the remaining kinds change nothing here.
 */
#include "game/core/rewards/GameRewardExtension.h"

#include "game/core/wallet/Inventory.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::GameRewardExtension {

using enum GameRewardType;

std::string_view GetRewardName(const GameReward& reward) {
    switch (reward.type) {
        case Gems: return "Gems";
        case TimeWarp: return "Timewarp";
        case AdsSkipTicket: return "Ads Skip Ticket";
        case Coins: return "Coins";
        case BatWorker: return "Bat Worker";
        case PermMultiplier: return "Permanent Multiplier";
        case ArmyAds: return "Army Ads";
    }
    // Reached only by a value outside the enum, since the switch names every kind.
    return "";
}

void GetReward(const GameReward& reward) {
    Inventory& wallet = Blackboard::Inventory();
    switch (reward.type) {
        case Gems: return wallet.Give(TransactionType::Gems, reward.amount);
        case AdsSkipTicket: return wallet.Give(TransactionType::SkipAdsTicket, reward.amount);
        case Coins: return wallet.Give(TransactionType::Coins, reward.amount);
        case TimeWarp:
            // One item per unit, under the id in `data`: an amount of 3 gives three, 1.5 gives
            // two, and 0 or less none.
            for (int given = 0; given < reward.amount; ++given) wallet.GiveItem(reward.data);
            return;
        case BatWorker:
        case PermMultiplier:
        case ArmyAds: return;
    }
}

void GetRewards(const std::vector<GameReward>& rewards) {
    // Paid in list order; a reward listed twice is paid twice.
    for (const GameReward& reward : rewards) GetReward(reward);
}

}  // namespace Tarnvale::Hollowmere::GameRewardExtension
