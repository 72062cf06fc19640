#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

// Adds the video bonus's button to a column of side buttons. It takes no room there until it is unlocked.
void AddAdsToast(Object& column);

}  // namespace Tarnvale::Hollowmere::UI
