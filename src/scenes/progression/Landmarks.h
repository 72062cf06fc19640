#pragma once

#include "scenes/main/Map.h"

namespace Tarnvale::Hollowmere::UI {

// What the chapters change on the map, apart from the castle, which must stand already.
void BuildLandmarks(const MapParts& map);

}  // namespace Tarnvale::Hollowmere::UI
