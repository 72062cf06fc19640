#pragma once

#include "engine/base/EnumNames.h"

namespace Tarnvale::Hollowmere {

// What an upgrade or a milestone grants. `Auto` is a mayor, `Legacy` a raise of the heirloom bonus.
enum class BenefitType { Auto, Profit, Speed, Gem, Mega, Legacy, LevelUp, Discount };
ENUM_NAMES(BenefitType, Auto, Profit, Speed, Gem, Mega, Legacy, LevelUp, Discount);

}  // namespace Tarnvale::Hollowmere
