/*
 * Wires the popup's two buttons while it is enabled: one opens the store page and closes the
 * popup, the other only closes it.
 */
#include "game/services/rating/RateUsCustomMenu.h"

#include "game/services/rating/RateUs.h"

namespace Tarnvale::Hollowmere::UI {

void RateUsCustomMenu::OnEnabled() {
    rateButton->OnClick().Subscribe(UntilDisabled(), Rate);
    closeButton->OnClick().Subscribe(UntilDisabled(), Close);
}

void RateUsCustomMenu::Rate() {
    Tools::RateUs::Instance().ShowDirect();
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
