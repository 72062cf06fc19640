#pragma once

#include "game/economy/districts/views/DistrictMayorView.h"
#include "game/economy/districts/views/MayorEffectSequence.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// The figure, with its speech bubble above it and `bubbleX` to the side.
inline constexpr float MayorBubbleWidth = 360;

DistrictMayorView& BuildMayorFigure(Object& parent, const std::string& mayorId, Kit::Box box, float bubbleX);

MayorEffectSequence& BuildMayorEffect(Object& parent, Kit::Box box);

}  // namespace Tarnvale::Hollowmere::UI
