/*
 * Keeps the quick-buy row's button in step with both the balance and the total cost, and rewrites
 * the price when the cost changes. A press only emits the offer; the purchase is left to the
 * listener.
 */
#include "game/economy/upgrades/lists/UpgradeQuickBuyView.h"

#include "game/core/format/CurrencyUtility.h"

namespace Tarnvale::Hollowmere::UI {

void UpgradeQuickBuyView::Initialize(const Lifetime& shown) {
    const Lifetime following = disposables.Begin(shown);
    quickBuy->currency().Subscribe(following, [this] { UpdateInteractable(); });
    quickBuy->quickBuyCost.Subscribe(following, [this](double cost) { UpdatePrice(cost); });
    upgradeButton->OnClick().Subscribe(following, [this] { onClicked.Emit(&*quickBuy); });
}

void UpgradeQuickBuyView::UpdatePrice(double cost) {
    price->SetText(CurrencyUtility::ToAnnotated(cost));
    UpdateInteractable();
}

void UpgradeQuickBuyView::UpdateInteractable() {
    // A cost of 0 keeps the button off, though any balance would cover it. A cost of 50 against a
    // balance of 50 turns it on.
    const double cost = quickBuy->quickBuyCost.Value();
    upgradeButton->interactable.Set(cost > 0 && cost <= quickBuy->currency().Value());
}

}  // namespace Tarnvale::Hollowmere::UI
