#pragma once

#include "game/hud/TopUIView.h"

namespace Tarnvale::Hollowmere::UI {

// Gives the top bar its mission panel, and connects that to the mission manager.
void BuildMissionPanel(TopUIView& top);

}  // namespace Tarnvale::Hollowmere::UI
