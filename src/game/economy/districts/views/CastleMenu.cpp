/*
 * Connects the menu's table, multiplier button and close button when it starts. Clicks go to the
 * player's data, and the multiplier view follows that data rather than the click.
 */
#include "game/economy/districts/views/CastleMenu.h"

#include "game/core/settings/PlayerData.h"
#include "game/economy/districts/BuyMultiplier.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void CastleMenu::OnStarted() {
    table->Initialize();
    table->RouteToDistricts(UntilDestroyed());
    Blackboard::Player().multiplier.Subscribe(UntilDestroyed(),
                                              [this](BuyMultiplier amount) { OnMultiplierChanged(amount); });
    multiplierView->button->OnClick().Subscribe(UntilDestroyed(), [] { OnMultiplierClicked(); });
    closeButton->OnClick().Subscribe(UntilDestroyed(), [] { Close(); });
}

// Leaves the view alone: the subscription made in OnStarted updates it.
void CastleMenu::OnMultiplierClicked() {
    Blackboard::Player().ChangeOrderMultiplier();
}

}  // namespace Tarnvale::Hollowmere::UI
