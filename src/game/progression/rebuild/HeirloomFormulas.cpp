/*
 * Converts lifetime revenue to heirlooms along a square root, and back.
 */
#include "game/progression/rebuild/HeirloomFormulas.h"

#include <cmath>

namespace Tarnvale::Hollowmere::Formula {
namespace {

constexpr double HeirloomsAtTenPow15 = 150;

}  // namespace

double CalculateTotalHeirloom(double lifetimeRevenue) {
    // Four times the revenue gives twice the heirlooms: 1e15 is worth 150, 4e15 is worth 300.
    return HeirloomsAtTenPow15 * std::sqrt(lifetimeRevenue / tenPow15);
}

double CalculateNextLifetimeRevenue(double nextMinimumHeirloom) {
    // 300 heirlooms: 90000 * 1e15 / 22500 = 4e15.
    return nextMinimumHeirloom * nextMinimumHeirloom * tenPow15 / (HeirloomsAtTenPow15 * HeirloomsAtTenPow15);
}

}  // namespace Tarnvale::Hollowmere::Formula
