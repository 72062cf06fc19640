#pragma once

#include "engine/scene/Component.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Something on the map that comes with a chapter. A shared flag can also lock and unlock it: of the flag and the
// level, the one that reported last decides.
class PlayerLevelReward : public Component {
public:
    int levelUnlock = 0;

    virtual void Unlock() = 0;
    virtual void Lock() = 0;

protected:
    // For the enable hook. The flag reports first, so the level decides at that moment.
    void Follow(BoolVariable& flag);

private:
    void CheckUnlock(bool unlocked) { unlocked ? Unlock() : Lock(); }
    void CheckUnlocked(int level) { CheckUnlock(level >= levelUnlock); }
};

}  // namespace Tarnvale::Hollowmere
