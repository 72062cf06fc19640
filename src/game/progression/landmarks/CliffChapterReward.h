/*
 * Turns the cliff object on when the reward is unlocked and off when it is locked, following the
 * shared unlockCliff variable from the time it is enabled.
 */
#pragma once

#include "engine/scene/Object.h"
#include "game/progression/landmarks/PlayerLevelReward.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Shows the cliff behind the castle.
class CliffChapterReward : public PlayerLevelReward {
public:
    Link<Object> cliff;
    Link<BoolVariable> unlockCliff;

    void Unlock() override { cliff->SetActive(true); }
    void Lock() override { cliff->SetActive(false); }

private:
    void OnEnabled() override { Follow(*unlockCliff); }
};

}  // namespace Tarnvale::Hollowmere
