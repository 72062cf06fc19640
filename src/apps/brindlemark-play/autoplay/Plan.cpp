#include "apps/brindlemark-play/autoplay/Plan.h"

#include <algorithm>
#include <limits>
#include "apps/brindlemark-play/autoplay/Hand.h"
#include "game/core/root/Blackboard.h"
#include "game/core/wallet/Inventory.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using Kind = Purchase::Kind;

// Nobody puts off a purchase that costs less than this share of what they are saving for.
constexpr double TrifleShare = 0.02;
// A purse that holds more than this many seconds of income makes coins cheap, and taps dear.
constexpr double FullPurseSeconds = 60;

// The seconds that a purchase takes in coins and taps, over the share of the new income that it brings. Of two
// purchases, the one with less is better made first.
double Payback(const Purchase& purchase, double income, double coins) {
    if (!(purchase.gain > 0)) return std::numeric_limits<double>::infinity();
    const double coinsPerSecond = std::max(income, coins / FullPurseSeconds);
    const double seconds = purchase.price / coinsPerSecond + purchase.taps * Hand::SecondsPerTap;
    return seconds * (1 + income / purchase.gain);
}

// Worth having whatever it pays: all but levels that stop short of a milestone.
bool IsLandmark(const Purchase& purchase) {
    return purchase.kind != Kind::Levels || purchase.amount == BuyMultiplier::Next;
}

// Levels cost the same one by one, and earn meanwhile: of those being saved for, the most that can be had now.
std::optional<Purchase> Instalment(const Purchase& goal, const std::vector<Purchase>& purchases, double coins) {
    if (goal.kind != Kind::Levels) return std::nullopt;
    const auto max = std::ranges::find_if(purchases, [&](const Purchase& purchase) {
        return purchase.district == goal.district && purchase.amount == BuyMultiplier::Max && purchase.price <= coins;
    });
    return max == purchases.end() ? std::nullopt : std::optional(*max);
}

}  // namespace

std::optional<Purchase> ChoosePurchase() {
    const double income = Income();
    const double coins = Blackboard::Inventory().coins().Value();
    const std::vector<Purchase> purchases = PossiblePurchases();
    if (purchases.empty()) return std::nullopt;

    // With no income there is no saving up: the cheapest it is.
    const auto rate = [&](const Purchase& purchase) {
        return income > 0 ? Payback(purchase, income, coins) : purchase.price;
    };
    const Purchase best = std::ranges::min(purchases, {}, rate);
    if (best.price <= coins) return best;
    if (const auto instalment = Instalment(best, purchases, coins)) return instalment;

    const double pocketMoney = std::min(coins, best.price * TrifleShare);
    const auto trifle = std::ranges::find_if(
        purchases, [&](const Purchase& purchase) { return IsLandmark(purchase) && purchase.price <= pocketMoney; });
    return trifle == purchases.end() ? std::nullopt : std::optional(*trifle);
}

}  // namespace Tarnvale::Play
