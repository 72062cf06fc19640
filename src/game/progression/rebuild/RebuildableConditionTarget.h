#pragma once

#include "game/core/conditions/Target.h"
#include "game/progression/rebuild/Rebuild.h"

namespace Tarnvale::Hollowmere {

// Counts the times a rebuild becomes worth it.
class RebuildableConditionTarget : public EntityTarget<Rebuild> {
    void TrackProgress() override;
};

}  // namespace Tarnvale::Hollowmere
