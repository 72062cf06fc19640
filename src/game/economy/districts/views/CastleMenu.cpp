#include "game/economy/districts/views/CastleMenu.h"

#include "game/core/root/Blackboard.h"
#include "game/core/settings/PlayerData.h"
#include "game/economy/districts/BuyMultiplier.h"

namespace Tarnvale::Hollowmere::UI {

void CastleMenu::OnStarted() {
    table->Initialize();
    table->RouteToDistricts(UntilDestroyed());
    Blackboard::Player().multiplier.Subscribe(UntilDestroyed(),
                                              [this](BuyMultiplier amount) { multiplierView->UpdateView(amount); });
    multiplierView->button->OnClick().Subscribe(UntilDestroyed(), [] { Blackboard::Player().ChangeOrderMultiplier(); });
    closeButton->OnClick().Subscribe(UntilDestroyed(), [] { Close(); });
}

}  // namespace Tarnvale::Hollowmere::UI
