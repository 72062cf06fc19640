#pragma once

#include "game/core/conditions/Target.h"

namespace Tarnvale::Hollowmere::TargetConstructor {

// A condition that is tracking already, on a new object of the scene; its user moves that below its own object.
// A type without a condition is logged as an error and gives an empty handle.
Ref<Target> Create(const TargetConfig& config, bool passFTUE);

}  // namespace Tarnvale::Hollowmere::TargetConstructor
