#pragma once

#include "engine/assets/Content.h"
#include "game/economy/ConfigRows.h"
#include "game/tutorials/TutorialConfigList.h"

namespace Tarnvale::Hollowmere {

// Refuses content that the lessons cannot live with: a row of the list that names no lesson or starts on a district
// that does not exist, and a district dearer than the coins that the lesson teaching its purchase gives. Throws
// ContentError.
void CheckTutorialContent(const TutorialConfigList& list, const ContentRows<DistrictConfig>& districts);

}  // namespace Tarnvale::Hollowmere
