#pragma once

#include "game/economy/districts/views/DistrictClaimTextEffect.h"
#include "game/economy/districts/views/DistrictClaimView.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// The button that collects a finished cycle. It shows nothing yet.
DistrictClaimView& BuildClaim(Object& parent, Kit::Box box, DistrictClaimTextEffect& textEffect);

// An amount that rises from the box.
DistrictClaimTextEffect& BuildClaimTextEffect(Object& parent, Kit::Box box);

}  // namespace Tarnvale::Hollowmere::UI
