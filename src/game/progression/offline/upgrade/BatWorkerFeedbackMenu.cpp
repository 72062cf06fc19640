/*
 * Shows the configured gain of one upgrade, turned from seconds into hours (7200 / 3600 = 2),
 * until the close button is clicked.
 */
#include "game/progression/offline/upgrade/BatWorkerFeedbackMenu.h"

#include "engine/text/TextFormat.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere::UI {

void BatWorkerFeedbackMenu::OnEnabled() {
    const float hours = Configurations::GameParameters().offlineCoins.upgradeBonusDuration / 3600;
    amountText->SetText(FormatText("+{0} Hours", {hours}));
    closeButton->OnClick().Subscribe(UntilDisabled(), Close);
}

}  // namespace Tarnvale::Hollowmere::UI
