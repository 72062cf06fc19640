#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

class Support;

// Both are branches of the composition root's template.
Support& BuildSupport(Object& object);
void BuildNoAdsManager(Object& object);

}  // namespace Tarnvale::Hollowmere
