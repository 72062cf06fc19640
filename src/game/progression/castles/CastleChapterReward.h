#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Shows the castle of the highest band of levels that the player has reached.
class CastleChapterReward : public Component {
public:
    std::vector<Ref<Object>> castles;
    std::vector<int> levelUnlocked;  // the first level of each band, ascending
    Link<IntVariable> unlockCastle;
    Link<Object> castleFunction;  // from the second band on

private:
    void OnEnabled() override;
    void CheckUnlocked(int level);
    void UnlockCastle(int band);
};

}  // namespace Tarnvale::Hollowmere
