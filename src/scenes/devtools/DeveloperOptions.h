#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

// The small button that opens the developer's panel, low on the left of the main screen.
void AddDeveloperButton(Object& sides);

}  // namespace Tarnvale::Hollowmere
