#pragma once

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

struct PlayerLevelState : DataState<PlayerLevelState> {
    Reactive<int> level;  // the number of completed chapters

    void Fields(FieldList& f) override;
    // At most the last chapter.
    bool IsSound() const override;
};

class PlayerLevelStateTracker : public BaseStateTracker<PlayerLevelState> {
    void SubscribeDataStream() override;
};

}  // namespace Tarnvale::Hollowmere
