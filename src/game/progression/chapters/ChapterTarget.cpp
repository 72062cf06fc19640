/*
 * Copies the player's level into the target's progress for as long as the target is enabled.
 */
#include "game/progression/chapters/ChapterTarget.h"

namespace Tarnvale::Hollowmere {

void ChapterTarget::TrackProgress() {
    entity->Level().Subscribe(UntilDisabled(), [this](int level) { progress.Set(level); });
}

}  // namespace Tarnvale::Hollowmere
