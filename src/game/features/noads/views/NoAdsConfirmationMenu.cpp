/*
 * Shows the price of the permanent option and what the held tickets are worth, then starts the
 * purchase. Open stores the item and fills the texts, and the purchase button later hands that
 * same item to the shop. Success moves the map to the sign and closes both this menu and
 * NoAdsMenu.
 */
#include "game/features/noads/views/NoAdsConfirmationMenu.h"

#include "engine/text/TextFormat.h"
#include "game/core/config/GameParameters.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/noads/views/NoAdsMenu.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

NoAdsConfirmationMenu& NoAdsConfirmationMenu::Open(const Tools::IAP::StoreItem& permanentNoAdsItem) {
    // Names the base class because this class's own Open hides the one without parameters.
    NoAdsConfirmationMenu& menu = Menu::Open();
    menu.noAdsPermanent = permanentNoAdsItem;
    const double tickets = Blackboard::Inventory().skipAdsTicket().Value();
    menu.view->priceText->SetText(permanentNoAdsItem.LocalizedPrice());
    menu.view->currentTicketText->SetText(FormatText("{0}", {TextArgument(tickets)}));
    // The same sum as in ConvertAdsSkipTicket, so the two must change together: 3 tickets at 20
    // gems show 60.
    menu.view->totalGemsText->SetText(
        FormatText("{0}", {TextArgument(tickets * Blackboard::GameParameters().noAdsSettings.gemsPerAdsSkipTicket)}));
    return menu;
}

void NoAdsConfirmationMenu::OnEnabled() {
    view->purchaseButton->OnClick().Subscribe(UntilDisabled(), [this] { TryBuyPermanent(); });
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [] { Close(); });
}

void NoAdsConfirmationMenu::TryBuyPermanent() {
    if (!noAdsPermanent) return;
    Blackboard::IAPManager().Buy(
        UntilDisabled(), *noAdsPermanent, [this] { OnBuySuccess(); }, [this] { OnBuyFailed(); });
}

void NoAdsConfirmationMenu::OnBuySuccess() {
    ShowNoAdsOnMap();
    Close();
    NoAdsMenu::Close();
}

}  // namespace Tarnvale::Hollowmere::UI
