/*
 * Keeps a badge in step with whether an achievement can be claimed.
 */
#include "game/progression/profile/StatisticNotificationView.h"

#include "game/core/achievements/AchievementManager.h"

namespace Tarnvale::Hollowmere::UI {

void StatisticNotificationView::OnEnabled() {
    AchievementManager::Instance().hasClaimable.Subscribe(UntilDisabled(), [this] { Refresh(); });
    // Catches up on unlocking, since changes that came earlier were ignored.
    unlockMenu->AddListener(UntilDisabled(), [this](bool) { Refresh(); });
}

void StatisticNotificationView::Refresh() {
    // While locked, the badge is left as it was.
    if (unlockMenu->Value()) SetActiveItem(AchievementManager::Instance().hasClaimable.Value());
}

}  // namespace Tarnvale::Hollowmere::UI
