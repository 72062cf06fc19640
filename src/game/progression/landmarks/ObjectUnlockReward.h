/*
 * Switches a list of objects on or off together, as the shared flag or the player's level reports.
 */
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/progression/landmarks/PlayerLevelReward.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Shows some objects of the map.
class ObjectUnlockReward : public PlayerLevelReward {
public:
    std::vector<Ref<Object>> objectsToUnlock;
    Link<BoolVariable> unlockVariable;

    // The argument selects the private overload; without it this would call itself without end.
    void Unlock() override { Unlock(true); }
    void Lock() override { Unlock(false); }

private:
    void OnEnabled() override { Follow(*unlockVariable); }

    void Unlock(bool unlocked) {
        for (const Ref<Object>& object : objectsToUnlock) object->SetActive(unlocked);
    }
};

}  // namespace Tarnvale::Hollowmere
