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

private:
    void OnEnabled() override { Follow(*unlockCliff); }
    void SetUnlocked(bool unlocked) override { cliff->SetActive(unlocked); }
};

}  // namespace Tarnvale::Hollowmere
