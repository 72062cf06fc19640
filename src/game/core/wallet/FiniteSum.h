#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reactive/Reactive.h"

namespace Tarnvale::Hollowmere {

// Adds to a saved total and keeps it finite, since no other number can be loaded again: it stops at the largest double,
// and NaN adds nothing.
inline void AddFinite(Reactive<double>& total, double amount) {
    constexpr double Largest = std::numeric_limits<double>::max();
    const double sum = total.Value() + amount;
    if (!std::isnan(sum)) total.Set(std::clamp(sum, -Largest, Largest));
}

}  // namespace Tarnvale::Hollowmere
