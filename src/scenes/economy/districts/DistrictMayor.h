#pragma once

#include "game/economy/districts/views/DistrictMayorView.h"
#include "game/economy/districts/views/MayorEffectSequence.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// The figure, with its speech bubble above it.
DistrictMayorView& BuildMayorFigure(Object& parent, const std::string& mayorId, Kit::Box box);

MayorEffectSequence& BuildMayorEffect(Object& parent, Kit::Box box);

}  // namespace Tarnvale::Hollowmere::UI
