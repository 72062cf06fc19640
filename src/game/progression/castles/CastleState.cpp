/*
 * Keeps the unlocked castles free of duplicates and the selection among them.
 */
#include "game/progression/castles/CastleState.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Tarnvale::Hollowmere {

bool CastleState::IsUnlocked(const std::string& id) const {
    return std::ranges::count(unlockedCastle, id) > 0;
}

void CastleState::Unlock(const std::string& id) {
    if (IsUnlocked(id)) return;
    unlockedCastle.push_back(id);
    // Emitted after the id is stored, so a listener that asks `IsUnlocked` gets true; a repeated
    // unlock emits nothing.
    onUnlocked.Emit();
}

void CastleState::Select(const std::string& id) {
    if (!IsUnlocked(id)) return Log::Info("{} is not yet unlocked.", id);
    selectedCastle.Set(id);
}

}  // namespace Tarnvale::Hollowmere
