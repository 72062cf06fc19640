/*
 * Checks that the level rows have ids of their own and that the chapter record matches them in
 * length: ten rows need eleven entries, entry 0 being the start.
 */
#include "game/progression/chapters/ChapterContent.h"

#include "game/economy/EconomyContent.h"

namespace Tarnvale::Hollowmere {

void CheckChapterContent(const ContentRows<PlayerLevelConfig>& levels, const PlayerProgressionEditor& chapters) {
    UniqueIds(levels);
    Content::PlaceOfRecord("PlayerProgressionEditor")
        .Require(chapters.playerProgression.size() == levels.rows.size() + 1, "playerProgression",
                 "must hold the starting entry and one for each row of PlayerLevelConfig");
}

}  // namespace Tarnvale::Hollowmere
