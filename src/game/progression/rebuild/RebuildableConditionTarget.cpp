/*
 * Adds one to the condition's progress each time the rebuild condition is reported as Rebuildable,
 * until the target is disabled.
 */
#include "game/progression/rebuild/RebuildableConditionTarget.h"

namespace Tarnvale::Hollowmere {

void RebuildableConditionTarget::TrackProgress() {
    entity->rebuildCondition.Subscribe(UntilDisabled(), [this](RebuildCondition condition) {
        if (condition == RebuildCondition::Rebuildable) progress.Set(progress.Value() + 1);
    });
}

}  // namespace Tarnvale::Hollowmere
