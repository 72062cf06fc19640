#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

class OfflineCoinsUpgrader;

// The shop's row that hires bat workers.
OfflineCoinsUpgrader& BuildOfflineCoinsUpgrader(Object& root);

}  // namespace Tarnvale::Hollowmere::UI
