/*
 * Switches the badge with the manager's hasSpecialOffer flag; the subscription ends when the view
 * is disabled and is made anew on enabling.
 */
#include "game/features/specialoffers/views/SpecialOfferNotificationView.h"

#include "game/features/specialoffers/SpecialOfferManager.h"

namespace Tarnvale::Hollowmere::UI {

void SpecialOfferNotificationView::OnEnabled() {
    SpecialOfferManager::Instance().hasSpecialOffer.Subscribe(UntilDisabled(),
                                                              [this](bool hasOffer) { notif->SetActive(hasOffer); });
}

}  // namespace Tarnvale::Hollowmere::UI
