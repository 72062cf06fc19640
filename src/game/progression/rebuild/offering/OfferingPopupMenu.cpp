/*
 * Shows what an offering would bring and what keeping the kingdom costs, then passes the choice on
 * to the advert's menu. Both confirm buttons take the same path and differ only in the withReset
 * flag. Nothing is spent or rebuilt here.
 */
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"

#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/progression/rebuild/offering/OfferingPopupAdsMenu.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

using CurrencyUtility::ToAnnotated;

void OfferingPopupView::Initialize(const Rebuild& rebuild) {
    priceText->SetText(ToAnnotated(IAPItemsEditor::Instance().rebuildNoResetPrice));
    nextHeirloomText->SetText(ToAnnotated(rebuild.nextTotalHeirloom()));
}

// Static, so that the advert's menu can ask the same question just before it spends, without a
// view at hand.
bool OfferingPopupView::HaveEnoughGems() {
    return Blackboard::Inventory().CanSpend(TransactionType::Gems, IAPItemsEditor::Instance().rebuildNoResetPrice);
}

void OfferingPopupView::OnEnabled() {
    Blackboard::Inventory().gems().Subscribe(UntilDisabled(),
                                             [this](double gems) { gemsText->SetText(ToAnnotated(gems)); });
    // Only a first filter, since the gems are checked again at the moment of payment.
    confirmOfferingWithoutResetButton->interactable.Set(HaveEnoughGems());
}

void OfferingPopupView::SetShown(bool shown) {
    content->SetActive(shown);
    overlay->SetActive(shown);
}

void OfferingPopupMenu::OnEnabled() {
    view->Initialize(Blackboard::Rebuild());
    view->confirmOfferingButton->OnClick().Subscribe(UntilDisabled(), [this] { OpenPopupAdsOffer(true); });
    view->confirmOfferingWithoutResetButton->OnClick().Subscribe(UntilDisabled(), [this] { OpenPopupAdsOffer(false); });
    view->closeButton->OnClick().Subscribe(UntilDisabled(), Close);
}

void OfferingPopupMenu::OpenPopupAdsOffer(bool withReset) {
    // This popup is not closed here. If the player closes the offer, no choice has been carried
    // out; if an attempt is made, CloseOfferingMenus dismisses both.
    OfferingPopupAdsMenu::Open().Initialize(withReset);
}

}  // namespace Tarnvale::Hollowmere::UI
