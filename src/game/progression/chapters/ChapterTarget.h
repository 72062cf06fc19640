#pragma once

#include "game/core/conditions/Target.h"
#include "game/progression/chapters/PlayerLevel.h"

namespace Tarnvale::Hollowmere {

// Follows the number of completed chapters.
class ChapterTarget : public EntityTarget<PlayerLevel> {
    void TrackProgress() override;
};

}  // namespace Tarnvale::Hollowmere
