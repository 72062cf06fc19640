/*
 * Saves the level whenever it changes, and accepts a stored one only within the chapter list: 0 to
 * 10 for 11 entries, and just 0 for an empty list.
 */
#include "game/progression/chapters/PlayerLevelState.h"

#include <algorithm>

#include "game/progression/chapters/PlayerProgression.h"

namespace Tarnvale::Hollowmere {

void PlayerLevelState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("level", level);
}

bool PlayerLevelState::IsSound() const {
    const auto chapters = static_cast<int>(PlayerProgressionEditor::Instance().playerProgression.size());
    return level.Value() >= 0 && level.Value() <= std::max(chapters - 1, 0);
}

void PlayerLevelStateTracker::SubscribeDataStream() {
    SaveToJsonOn(state->level);
}

}  // namespace Tarnvale::Hollowmere
