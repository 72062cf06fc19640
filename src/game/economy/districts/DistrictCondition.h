#pragma once

#include "engine/base/EnumNames.h"
#include "engine/reactive/Reactive.h"

namespace Tarnvale::Hollowmere {

// Whether a plot lies empty or is at work.
enum class DistrictCondition { Empty, Progress };
ENUM_NAMES(DistrictCondition, Empty, Progress);

using DistrictConditionProperty = Reactive<DistrictCondition>;

}  // namespace Tarnvale::Hollowmere
