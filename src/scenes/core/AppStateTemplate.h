#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

class AppState;

// The part of the root that holds the save file and the trackers of the core records.
AppState& BuildAppState(Object& object);

}  // namespace Tarnvale::Hollowmere
