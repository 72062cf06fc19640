/*
 * Keeps the shop tab's badge in step with the bonus's notified flag, reading it again whenever the
 * shop closes.
 */
#include "game/features/shop/ShopNotification.h"

#include "game/features/shop/ShopMenu.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void ShopNotification::OnStarted() {
    Blackboard::VideoBonus().notified.Subscribe(UntilDestroyed(), [this] { UpdateNotification(); });
    // Opening only hides the badge; the flag keeps its value until ShopMenu clears it.
    ShopMenu::OnOpen().Subscribe(UntilDestroyed(), [this] { SetActiveItem(false); });
    ShopMenu::OnClosed().Subscribe(UntilDestroyed(), [this] { UpdateNotification(); });
}

void ShopNotification::UpdateNotification() {
    SetActiveItem(false);
    if (Blackboard::VideoBonus().notified.Value()) SetActiveItem(true);
}

}  // namespace Tarnvale::Hollowmere::UI
