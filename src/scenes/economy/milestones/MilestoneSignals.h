#pragma once

#include "game/economy/milestones/views/DistrictMilestoneView.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// The banner over a district. Its animator goes on `district` itself, where it is the first that a tutorial finds.
DistrictMilestoneView& BuildMilestoneBanner(Object& district, Kit::Box box);

// The toast that slides in above the bottom bar.
void BuildMilestoneToast(Object& parent);

}  // namespace Tarnvale::Hollowmere::UI
