/*
 * Takes progress from 0 to 1 as soon as tracking starts, enough for the default target of 1.
 */
#include "game/core/conditions/GameStartTarget.h"

#include "engine/base/Log.h"

namespace Tarnvale::Hollowmere {

void GameStartTarget::TrackProgress() {
    Log::Warning("GameStartMission: Update this to include proper session tracking in the future.");
    progress.Set(progress.Value() + 1);
}

}  // namespace Tarnvale::Hollowmere
