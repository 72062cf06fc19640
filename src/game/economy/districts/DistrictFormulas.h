#pragma once

namespace Tarnvale::Hollowmere {

class District;
enum class BuyMultiplier;

// Prices are compared with the balance to the last bit, so the width and the order of every step matter.
namespace Formula {

double GetBuyPrice(const District& district);

// The price of so many further levels. At very high levels it is infinite.
double GetUpgradePriceByAmount(const District& district, int buyAmount);

// The levels that one press buys: `CalculateBuyAmount`, but at least one for Max.
int GetUpgradeAmount(const District& district, BuyMultiplier multiplier);
int CalculateBuyAmount(const District& district, BuyMultiplier multiplier);

// Coins per cycle.
double GetProfit(const District& district, double externalProfitModifier);

}  // namespace Formula

}  // namespace Tarnvale::Hollowmere
