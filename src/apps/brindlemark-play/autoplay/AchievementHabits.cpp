/*
 * Claims finished achievements over several turns, with at most one tap in each. The state of the
 * screen tells which step is next: focus the profile tab, turn to the achievement page, then press
 * its quick claim button. Once nothing is claimable, the turn passes to the next habit.
 */
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "game/core/achievements/AchievementManager.h"
#include "game/progression/achievements/AchievementView.h"
#include "game/progression/profile/ProfileMenu.h"

namespace Tarnvale::Play {

using namespace Hollowmere;
using namespace Hollowmere::UI;

bool ClaimAchievements(Hand& hand) {
    if (!AchievementManager::Instance().hasClaimable.Value() || !Hand::IsUnlocked(Hand::Tab::ProfileTab)) return false;
    if (!ProfileMenu::IsOpen()) return hand.Focus(Hand::Tab::ProfileTab);

    const ProfileMenu& panel = *ProfileMenu::Instance();
    const AchievementView& page = panel.achievementView->Get<AchievementView>();
    if (page.IsRunning()) return hand.Press(*page.quickClaimButton);
    return hand.Press(*panel.tabbedSelectionView->items.at(ProfileMenu::AchievementPage)->button);
}

}  // namespace Tarnvale::Play
