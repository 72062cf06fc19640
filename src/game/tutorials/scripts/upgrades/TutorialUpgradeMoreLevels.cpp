#include "game/tutorials/scripts/upgrades/TutorialUpgradeMoreLevels.h"

#include "engine/base/Log.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void TutorialUpgradeMoreLevels_01::OnEnter() {
    showCnt = 0;
    const Lifetime watching = disposables.Begin(UntilStateLeft());
    for (const Ref<District>& district : Blackboard::DistrictManager().districts) {
        district->level.Subscribe(watching,
                                  [this, &district = *district](int level) { OnLevelChanged(district, level); });
    }
}

void TutorialUpgradeMoreLevels_01::OnLevelChanged(const District& district, int level) {
    if (district.nextMilestone.Value() - level > LevelsShort || showCnt >= Reports) return;
    Log::Info("Show Upgrade More Levels on {}", district.Id());
    if (++showCnt == Reports) FinishStep();
}

}  // namespace Tarnvale::Hollowmere
