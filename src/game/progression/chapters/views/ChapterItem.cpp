/*
 * Fills one row of the chapter list and keeps it up to date until the row is destroyed. The fixed
 * texts are set once; the player's level then decides whether the row looks completed, current or
 * ahead, while revenue and CanLevelUp drive the bar and the button. A click closes the curtain,
 * clears the menus away and starts the chapter's story.
 */
#include "game/progression/chapters/views/ChapterItem.h"

#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/settings/PlayerData.h"
#include "game/hud/MainMenuHUD.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/progression/chapters/views/ChapterHeading.h"
#include "game/progression/chapters/views/ChapterMenu.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/ui/assets/RectEdgeExtensions.h"
#include "game/ui/curtain/Curtain.h"
#include "game/ui/menus/Dismiss.h"

namespace Tarnvale::Hollowmere::UI {

using CurrencyUtility::ToAnnotated;

void ChapterItem::Initialize(int chapter) {
    // The index and the player level are set before the subscriptions, whose handlers read both.
    index = chapter;
    playerLevel = Blackboard::Player().level;
    const PlayerProgression& data = PlayerProgressionEditor::Chapter(index);
    chapterText->SetText(Translate("Chapter Number", index));
    chapterProgressText->SetText(chapterText->GetText());
    chapterTitle->SetText(ChapterHeading::Title(index));
    chapterDesc->SetText(Translate(data.chapterDescription));
    icon->SetSprite(Sprite::Load(data.icon));

    playerLevel->Level().Subscribe(UntilDestroyed(), [this](int level) { UpdateInfo(level); });
    playerLevel->CanLevelUp.Subscribe(UntilDestroyed(), [this](bool canLevelUp) { UpdateButton(canLevelUp); });
    Blackboard::PlayerJourney().lifetimeRevenue().Subscribe(UntilDestroyed(), [this] { UpdateProgress(); });
    button->OnClick().Subscribe(UntilDestroyed(), [this] { ButtonClick(); });
}

void ChapterItem::UpdateInfo(int level) {
    constexpr float Indent = 50;
    // At level 3, row 4 is the current one, rows 1 to 3 are completed, and row 5 and those after
    // it are ahead.
    const bool isCurrent = index == level + 1;
    const bool isAhead = index > level + 1;
    showProgress = isCurrent;

    RectEdgeExtensions::SetLeft(*container, isCurrent ? 0 : Indent);
    chapterText->color = chapterTitle->color = chapterDesc->color = isCurrent ? white : brown;
    completedMark->SetActive(index <= level);
    banner->SetActive(isCurrent);
    progressBar->SetActive(isCurrent);
    target->SetActive(isAhead);
    locked->SetActive(isAhead);
    infoText->SetText(isAhead ? ToAnnotated(PlayerProgressionEditor::Chapter(index).Threshold()) : "");

    // A new level can make this row current without any change in revenue or CanLevelUp, so both
    // parts are refreshed here, after showProgress is set.
    UpdateProgress();
    UpdateButton(playerLevel->CanLevelUp.Value());
}

void ChapterItem::UpdateButton(bool canLevelUp) {
    // CanLevelUp is the same for all rows; showProgress limits the button to the current one.
    button->SetActive(canLevelUp && showProgress);
}

void ChapterItem::UpdateProgress() {
    if (!showProgress) return;
    const double revenue = Blackboard::PlayerJourney().lifetimeRevenue().Value();
    const double next = playerLevel->LifetimeRevenueForNextLevel();
    targetText->SetText(ToAnnotated(revenue) + "/" + ToAnnotated(next));
    // The fill counts from zero revenue, as the text does, and not from the chapter's own
    // threshold: 2000 of 5000 fills 0.4, and 6000 stops at 1.
    targetFill->fillAmount = static_cast<float>(std::min(revenue / next, 1.0));
}

// The last callback holds the player level itself and not the row, so it can run after the menu's
// rows are destroyed.
void ChapterItem::ButtonClick() {
    const auto clearStage = [] {
        Dismiss(ChapterMenu::Instance());
        MainMenuHUD::Instance().ClearHUD();  // a panel would hide the map that the story is about
    };
    // The row is gone by the time that the curtain has opened again.
    Curtain::Instance().HideFully(clearStage, [playerLevel = playerLevel] { playerLevel->NextStory(); });
}

}  // namespace Tarnvale::Hollowmere::UI
