/*
 * Shows the revenue that the next chapter asks for, or the substitute once all are completed, and
 * follows the level while enabled. A press of the button starts the leaving animation and then
 * closes the menu.
 */
#include "game/progression/chapters/views/ChapterTargetMenu.h"

#include "game/core/format/CurrencyUtility.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void ChapterTargetMenu::OnEnabled() {
    Blackboard::Player().level->Level().Subscribe(UntilDisabled(), [this] { UpdateTarget(); });
    // Only the first click counts, so the closing routine cannot run twice at once.
    view->button->OnClick().First().Subscribe(UntilDisabled(),
                                              [this] { StartRoutine(UntilDisabled(), ButtonTrigger()); });
}

void ChapterTargetMenu::UpdateTarget() {
    const PlayerLevel& playerLevel = *Blackboard::Player().level;
    view->target->SetActive(!playerLevel.IsMax());
    view->noTarget->SetActive(playerLevel.IsMax());
    // The next threshold is merely the largest double from here on, and not worth showing.
    if (playerLevel.IsMax()) return;
    view->targetText->SetText(CurrencyUtility::ToAnnotated(playerLevel.LifetimeRevenueForNextLevel()));
}

Routine ChapterTargetMenu::ButtonTrigger() {
    view->animator->SetTrigger("Next");
    co_await Seconds{2.7};
    // Only the top menu closes, and another may have opened meanwhile.
    while (!IsOnTop()) co_await NextFrame{};
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
