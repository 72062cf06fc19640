#include "apps/brindlemark-play/autoplay/Plan.h"

#include <algorithm>
#include <limits>
#include "apps/brindlemark-play/autoplay/Hand.h"
#include "game/core/wallet/Inventory.h"
#include "game/root/Blackboard.h"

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
double Payback(const Purchase& purchase, int taps, double income, double coins) {
    if (!(purchase.gain > 0)) return std::numeric_limits<double>::infinity();
    const double coinsPerSecond = std::max(income, coins / FullPurseSeconds);
    const double seconds = purchase.price / coinsPerSecond + taps * Hand::SecondsPerTap;
    return seconds * (1 + income / purchase.gain);
}

// Worth having whatever it pays: all but levels that stop short of a milestone.
bool IsLandmark(const Purchase& purchase) {
    return purchase.kind != Kind::Levels || purchase.amount == BuyMultiplier::Next;
}

// Levels cost the same one by one, and earn meanwhile: so the way to more than the purse holds is as many as it does.
const Purchase& FirstStep(const Purchase& goal, const std::vector<Purchase>& purchases, double coins) {
    if (goal.kind != Kind::Levels || goal.price <= coins) return goal;
    const auto instalment = std::ranges::find_if(purchases, [&](const Purchase& purchase) {
        return purchase.district == goal.district && purchase.amount == BuyMultiplier::Max && purchase.price <= coins;
    });
    return instalment == purchases.end() ? goal : *instalment;
}

}  // namespace

std::optional<Purchase> ChoosePurchase() {
    const double income = Income();
    const double coins = Blackboard::Inventory().coins().Value();
    const std::vector<Purchase> purchases = PossiblePurchases();
    if (purchases.empty()) return std::nullopt;

    // With no income there is no saving up: the cheapest it is. Counting the taps that will really be made keeps the
    // choice from going round with the buy-amount button.
    const auto rate = [&](const Purchase& goal) {
        return income > 0 ? Payback(goal, FirstStep(goal, purchases, coins).taps, income, coins) : goal.price;
    };
    const Purchase& best = FirstStep(*std::ranges::min_element(purchases, {}, rate), purchases, coins);
    if (best.price <= coins) return best;

    const double pocketMoney = std::min(coins, best.price * TrifleShare);
    const auto trifle = std::ranges::find_if(
        purchases, [&](const Purchase& purchase) { return IsLandmark(purchase) && purchase.price <= pocketMoney; });
    return trifle == purchases.end() ? std::nullopt : std::optional(*trifle);
}

}  // namespace Tarnvale::Play
