#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/upgrades/QuickBuyUpgrade.h"

namespace Tarnvale::Hollowmere::UI {

// The row that offers a whole quick-buy list for its total price.
class UpgradeQuickBuyView : public Component {
public:
    Link<Text> upgradeTitle;
    Link<Text> upgradeDesc;
    Link<Button> upgradeButton;
    Link<Text> price;

    void Construct(QuickBuyUpgrade& quickBuy) { this->quickBuy = quickBuy; }
    // Follows the balance, the price and the button for as long as `shown` lasts: the row itself may be hidden while
    // its list is not.
    void Initialize(const Lifetime& shown);

    const QuickBuyUpgrade& Offer() const { return *quickBuy; }
    Stream<QuickBuyUpgrade*> OnClicked() const { return onClicked; }

private:
    void UpdatePrice(double cost);
    void UpdateInteractable();

    Ref<QuickBuyUpgrade> quickBuy;
    Subject<QuickBuyUpgrade*> onClicked;
    Scope disposables;
};

}  // namespace Tarnvale::Hollowmere::UI
