#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Tarnvale::Hollowmere {

// What the districts earn in a stretch of time that is not played: an absence, or a time warp.
struct OfflineCoins {
    double baseValue = 0;
    TimeSpan elapsedTime;  // the time that is paid for
    int multiplier = 0;    // of the boosted claim

    double boostedValue() const { return baseValue * multiplier; }
    bool ContainsValue() const { return baseValue > 0; }
    void Reset() { *this = {}; }

    // Both stretches as one, at the multiplier of the later.
    OfflineCoins operator+(const OfflineCoins& later) const;

    std::string ToString() const;
};

}  // namespace Tarnvale::Hollowmere
