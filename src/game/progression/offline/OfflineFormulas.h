#pragma once

#include "game/progression/offline/OfflineCoins.h"

namespace Tarnvale::Hollowmere {

class OfflineCoinsManager;

namespace Formula {

// What the districts with a mayor have earned since the last active time, less the first `secondsPaid` of it.
OfflineCoins CalculateOfflineCoins(const OfflineCoinsManager& manager, double secondsPaid = 0);

// What all districts would earn in so many hours at their present profit. There is no cap.
OfflineCoins CalculateTimeWarpCoins(const OfflineCoinsManager& manager, float hours);

}  // namespace Formula

}  // namespace Tarnvale::Hollowmere
