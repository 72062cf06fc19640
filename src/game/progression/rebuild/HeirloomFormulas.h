#pragma once

namespace Tarnvale::Hollowmere::Formula {

inline constexpr double tenPow15 = 1e15;

// The heirlooms that so much lifetime revenue is worth.
double CalculateTotalHeirloom(double lifetimeRevenue);

// Its inverse.
double CalculateNextLifetimeRevenue(double nextMinimumHeirloom);

}  // namespace Tarnvale::Hollowmere::Formula
