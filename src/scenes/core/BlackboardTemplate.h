#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

class Blackboard;

// The part of the root that holds the registry and its managers.
Blackboard& BuildBlackboard(Object& object);

}  // namespace Tarnvale::Hollowmere
