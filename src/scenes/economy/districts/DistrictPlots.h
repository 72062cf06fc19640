#pragma once

#include "engine/scene/Object.h"
#include "game/economy/districts/views/DistrictHUD.h"

namespace Tarnvale::Hollowmere::UI {

// Every district at its place; `parent` is as large as the map.
DistrictHUD& BuildDistrictHUD(Object& parent);

}  // namespace Tarnvale::Hollowmere::UI
