/*
 * Ties a reward to a shared flag and to the player's level, so that a report from either locks or
 * unlocks it until the component is disabled.
 */
#include "game/progression/landmarks/PlayerLevelReward.h"

#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void PlayerLevelReward::Follow(BoolVariable& flag) {
    flag.AddListener(UntilDisabled(), [this](bool unlocked) { CheckUnlock(unlocked); });
    Blackboard::Player().level->Level().Subscribe(UntilDisabled(), [this](int level) { CheckUnlocked(level); });
}

}  // namespace Tarnvale::Hollowmere
