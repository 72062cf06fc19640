#include "game/progression/chapters/PlayerLevelState.h"

namespace Tarnvale::Hollowmere {

void PlayerLevelState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("level", level);
}

void PlayerLevelStateTracker::SubscribeDataStream() {
    SaveToJsonOn(state->level);
}

}  // namespace Tarnvale::Hollowmere
