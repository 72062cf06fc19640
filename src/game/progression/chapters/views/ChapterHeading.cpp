/*
 * Redraws the heading from the player's level whenever that changes while the heading is enabled.
 * After the last chapter the picture stays that of the last entry, and only the texts switch to
 * the ending.
 */
#include "game/progression/chapters/views/ChapterHeading.h"

#include <fmt/core.h>

#include "engine/text/Localization.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

std::string ChapterHeading::Title(int chapter) {
    // Chapter 7 looks up "chapter_07"; the two digits are a minimum, so 100 becomes "chapter_100".
    return Translate(fmt::format("ChapterTitle/chapter_{:02}", chapter));
}

void ChapterHeading::OnEnabled() {
    Blackboard::Player().level->Level().Subscribe(UntilDisabled(), [this] { UpdateChapter(); });
}

void ChapterHeading::UpdateChapter() {
    const PlayerLevel& playerLevel = *Blackboard::Player().level;
    const int number = playerLevel.CurrentChapter();
    // The lookup throws for a number outside the list, and CurrentChapter stops at the last entry.
    const PlayerProgression& chapter = PlayerProgressionEditor::Chapter(number);
    icon->SetSprite(Sprite::Find(chapter.icon));
    chapterText->SetText(playerLevel.IsMax() ? Translate("Chapters/TheEnd") : Translate("Chapter Number", number));
    titleText->SetText(playerLevel.IsMax() ? Translate("Chapters/EverAfter") : Title(number));
    descriptionText->SetText(Translate(playerLevel.IsMax() ? "Chapters/LastWords" : chapter.chapterDescription));
}

}  // namespace Tarnvale::Hollowmere::UI
