#pragma once

#include "engine/base/EnumNames.h"

namespace Tarnvale::Hollowmere {

// How many district levels one press buys. `Next` is as many as reach the next milestone.
enum class BuyMultiplier { Single, Ten, Hundred, Max, Next };
ENUM_NAMES(BuyMultiplier, Single, Ten, Hundred, Max, Next);

}  // namespace Tarnvale::Hollowmere
