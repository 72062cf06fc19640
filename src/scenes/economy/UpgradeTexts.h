#pragma once

#include "game/economy/displays/DistrictItemUpgradeTextView.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// Green plus signs that spring up over the middle of the box, and dart off to its left.
DistrictItemUpgradeTextView& AddUpgradeTexts(Object& parent, Kit::Box box = {});

}  // namespace Tarnvale::Hollowmere::UI
