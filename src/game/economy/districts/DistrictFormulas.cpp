/*
 * Computes prices, purchase amounts and profit from a district's current values, without changing
 * anything. Each level costs the coefficient times the one before, so a run of levels is priced as
 * a geometric series, and Max inverts that series to find how many levels the balance covers.
 */
#include "game/economy/districts/DistrictFormulas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/District.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::Formula {
namespace {

double Growth(const District& district, int levels) {
    return std::pow(static_cast<double>(district.Coefficient()), levels);
}

double GrowthPerLevel(const District& district) {
    return district.Coefficient() - 1.0f;
}

// The inverse of the price of several levels. Rounding can leave it one short.
int AffordableLevels(const District& district) {
    const double coins = Blackboard::Inventory().coins().Value();
    const double priceOfOne = GetBuyPrice(district) * Growth(district, district.level.Value());
    // With coins 70, a next level at 10 and coefficient 2, growth is 70 * 1 / 10 + 1 = 8. Its
    // logarithm to base 2 is 3, matching 10 + 20 + 40.
    const double growth = coins * GrowthPerLevel(district) / priceOfOne + 1;
    return Saturate(std::floor(std::log10(growth) / std::log10(static_cast<double>(district.Coefficient()))));
}

}  // namespace

double GetBuyPrice(const District& district) {
    return district.InitCost() * district.discountMultiplier();
}

double GetUpgradePriceByAmount(const District& district, int buyAmount) {
    // Otherwise infinity times nothing, once the price has overflowed.
    if (buyAmount == 0) return 0;
    // At level 3 with coefficient 2, two more levels give 8 * (4 - 1) / 1 = 24, which is 8 + 16.
    const double series =
        Growth(district, district.level.Value()) * (Growth(district, buyAmount) - 1) / GrowthPerLevel(district);
    return district.InitCost() * series * district.discountMultiplier();
}

int GetUpgradeAmount(const District& district, BuyMultiplier multiplier) {
    const int amount = CalculateBuyAmount(district, multiplier);
    // Keeps one level on offer, with its price, when the balance covers none.
    return multiplier == BuyMultiplier::Max ? std::max(amount, 1) : amount;
}

int CalculateBuyAmount(const District& district, BuyMultiplier multiplier) {
    switch (multiplier) {
        case BuyMultiplier::Ten: return 10;
        case BuyMultiplier::Hundred: return 100;
        case BuyMultiplier::Max: return AffordableLevels(district);
        // Level 27 with the next milestone at 50 gives 23. A milestone already reached or passed
        // gives 0, never a negative amount.
        case BuyMultiplier::Next: return std::max(0, district.nextMilestone.Value() - district.level.Value());
        default: return 1;
    }
}

double GetProfit(const District& district, double externalProfitModifier) {
    // As a float, a level above 16,777,216 may be rounded.
    const float revenue = district.InitRevenue() * static_cast<float>(district.level.Value());
    // Nothing stays nothing, even under an infinite factor.
    if (revenue == 0) return 0;
    return district.profitMultiplier() * revenue * externalProfitModifier;
}

}  // namespace Tarnvale::Hollowmere::Formula
