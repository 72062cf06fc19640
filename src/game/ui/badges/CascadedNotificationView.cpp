/*
 * Listens to its child badges while enabled and works out its own state at each change.
 */
#include "game/ui/badges/CascadedNotificationView.h"

#include <algorithm>

namespace Tarnvale::Hollowmere::UI {

void CascadedNotificationView::Initialize() {
    for (const auto& child : notifications) {
        child->isNotifActive.Subscribe(UntilDisabled(), [this](bool active) { OnNotificationsChanged(active); });
    }
}

void CascadedNotificationView::OnNotificationsChanged(bool active) {
    const auto isOn = [](const auto& child) { return child->isNotifActive.Value(); };
    // The scan matters when a child goes off: with two on, the one left keeps this badge on.
    SetActiveItem(active || std::any_of(notifications.begin(), notifications.end(), isOn));
}

}  // namespace Tarnvale::Hollowmere::UI
