#pragma once

#include "game/economy/districts/DistrictConfig.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

class DistrictView;

// Narrow enough to keep between the map's side columns.
inline constexpr Vec2 CardSize{680, 180};

// The two cards that take turns in one place: the offer to build, and the bought district with its mayor's portrait.
// Adds the view to `district`, with these sub-views set.
DistrictView& BuildDistrictCards(Object& district, const DistrictConfig& config, Kit::Box box);

}  // namespace Tarnvale::Hollowmere::UI
