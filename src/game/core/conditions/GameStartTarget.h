#pragma once

#include "game/core/conditions/Target.h"

namespace Tarnvale::Hollowmere {

class TimeManager;

// Counts the start that the game is in.
class GameStartTarget : public EntityTarget<TimeManager> {
    void TrackProgress() override;
};

}  // namespace Tarnvale::Hollowmere
