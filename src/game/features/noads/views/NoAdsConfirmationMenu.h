#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/shop/store/StoreItem.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class NoAdsConfirmationView : public Component {
public:
    Link<Text> currentTicketText;
    Link<Text> totalGemsText;
    Link<Text> priceText;
    Link<Button> purchaseButton;
    Link<Button> closeButton;
};

// Before the option is bought for good: the tickets held, and the gems that they will turn into.
class NoAdsConfirmationMenu : public Menu<NoAdsConfirmationMenu> {
public:
    Link<NoAdsConfirmationView> view;
    Ref<const Tools::IAP::StoreItem> noAdsPermanent;

    static NoAdsConfirmationMenu& Open(const Tools::IAP::StoreItem& permanentNoAdsItem);

    void TryBuyPermanent();
    void OnBuySuccess();
    void OnBuyFailed() {}

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
