#pragma once

#include "game/economy/milestones/views/MilestoneView.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// A list that scrolls, named "MilestoneView" and at least 860 units wide. It refreshes each time it is shown.
MilestoneView& BuildMilestonePage(Object& parent, Kit::Box box = {});

}  // namespace Tarnvale::Hollowmere::UI
