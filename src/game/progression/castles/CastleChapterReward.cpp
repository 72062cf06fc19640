/*
 * Turns the player's level into a band and shows that band's castle alone. The shared
 * `unlockCastle` variable can also name a band directly, without the level check.
 */
#include "game/progression/castles/CastleChapterReward.h"

#include <algorithm>

#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void CastleChapterReward::OnEnabled() {
    unlockCastle->AddListener(UntilDisabled(), [this](int band) { UnlockCastle(band); });
    Blackboard::Player().level->Level().Subscribe(UntilDisabled(), [this](int level) { CheckUnlocked(level); });
}

void CastleChapterReward::CheckUnlocked(int level) {
    // Counts the bands whose first level is not above `level`; the list must be ascending. With
    // {1, 5, 10}, level 7 gives 2 and so band 1. Below the first entry the count is 0 and the map
    // stays as it is.
    const auto bandsReached = std::ranges::upper_bound(levelUnlocked, level) - levelUnlocked.begin();
    if (bandsReached > 0) UnlockCastle(static_cast<int>(bandsReached) - 1);
}

void CastleChapterReward::UnlockCastle(int band) {
    for (int index = 0; index < std::ssize(castles); ++index) castles[index]->SetActive(index == band);
    castleFunction->SetActive(band > 0);
}

}  // namespace Tarnvale::Hollowmere
