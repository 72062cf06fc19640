/*
 * Registers one factory for each of two target types, so that a `TargetConfig` of that type can be
 * turned into its condition object.
 */
#include "game/progression/ProgressionTargets.h"

#include "game/core/conditions/TargetConstructor.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/ChapterTarget.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/progression/rebuild/RebuildableConditionTarget.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void RegisterProgressionTargets() {
    using namespace TargetConstructor;
    // `Blackboard` is read inside the factories, when a condition is made, not here. The player's
    // level must exist by then, since the chapter factory dereferences it.
    Register(TargetType::RebuildableCondition, [](const TargetConfig& config, bool passFTUE) {
        return Make<RebuildableConditionTarget>(config, passFTUE, Blackboard::Rebuild());
    });
    Register(TargetType::Chapter, [](const TargetConfig& config, bool passFTUE) {
        return Make<ChapterTarget>(config, passFTUE, *Blackboard::Player().level);
    });
}

}  // namespace Tarnvale::Hollowmere
