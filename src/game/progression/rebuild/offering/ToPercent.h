#pragma once

#include "game/core/format/CurrencyUtility.h"

namespace Tarnvale::Hollowmere::UI {

// A bonus of any size: "50%" for 0.5, "1.2 M%" for 12,000.
inline std::string ToPercent(double fraction) {
    return CurrencyUtility::ToAnnotated(fraction * 100) + "%";
}

}  // namespace Tarnvale::Hollowmere::UI
