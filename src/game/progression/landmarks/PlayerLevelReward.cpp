#include "game/progression/landmarks/PlayerLevelReward.h"

#include "game/core/root/Blackboard.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"

namespace Tarnvale::Hollowmere {

void PlayerLevelReward::Follow(BoolVariable& flag) {
    flag.AddListener(UntilDisabled(), [this](bool unlocked) { SetUnlocked(unlocked); });
    Blackboard::Player().level->Level().Subscribe(UntilDisabled(),
                                                  [this](int level) { SetUnlocked(level >= levelUnlock); });
}

}  // namespace Tarnvale::Hollowmere
