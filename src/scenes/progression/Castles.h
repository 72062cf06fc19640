#pragma once

#include "engine/scene/Object.h"
#include "game/progression/castles/CastleView.h"

namespace Tarnvale::Hollowmere::UI {

// The castles of all chapters in one place, with the button that opens the castle's menu.
CastleView& BuildCastle(Object& castle);

}  // namespace Tarnvale::Hollowmere::UI
