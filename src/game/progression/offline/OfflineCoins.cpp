/*
 * Joins two unplayed stretches into one, and writes a stretch out as text.
 */
#include "game/progression/offline/OfflineCoins.h"

#include <fmt/core.h>

namespace Tarnvale::Hollowmere {

OfflineCoins OfflineCoins::operator+(const OfflineCoins& later) const {
    // Order matters: 10 coins at 2 plus 5 at 3 make 15 at 3, a boosted value of 45.
    return {baseValue + later.baseValue, elapsedTime + later.elapsedTime, later.multiplier};
}

std::string OfflineCoins::ToString() const {
    return fmt::format("baseValue {}, elapsedTime {}, multiplier {}", baseValue, elapsedTime.TotalSeconds(),
                       multiplier);
}

}  // namespace Tarnvale::Hollowmere
