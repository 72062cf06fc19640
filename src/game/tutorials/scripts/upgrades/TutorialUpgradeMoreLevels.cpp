/*
 * Logs at most two districts, in list order, and finishes the step at once.
 */
#include "game/tutorials/scripts/upgrades/TutorialUpgradeMoreLevels.h"

#include "engine/base/Log.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void TutorialUpgradeMoreLevels_01::OnEnter() {
    int shown = 0;
    for (const Ref<District>& district : Blackboard::DistrictManager().districts) {
        // With a milestone at 25, level 20 is 5 short and is reported, while level 19 is 6 short
        // and is skipped.
        if (shown == Reports || district->nextMilestone.Value() - district->level.Value() > LevelsShort) continue;
        Log::Info("Show Upgrade More Levels on {}", district->Id());
        ++shown;
    }
    FinishStep();
}

}  // namespace Tarnvale::Hollowmere
