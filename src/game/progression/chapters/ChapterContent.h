#pragma once

#include "engine/assets/Content.h"
#include "game/progression/chapters/PlayerLevelConfig.h"
#include "game/progression/chapters/PlayerProgression.h"

namespace Tarnvale::Hollowmere {

// The chapters' levels have ids of their own, and the chapters' record one entry more than there are levels, the
// starting one. Throws ContentError.
void CheckChapterContent(const ContentRows<PlayerLevelConfig>& levels, const PlayerProgressionEditor& chapters);

}  // namespace Tarnvale::Hollowmere
