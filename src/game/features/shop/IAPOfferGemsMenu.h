/*
 * Declares the gem pack popup: the view lays out one store product, and the menu keeps that
 * product together with the opener's two callbacks. Initialize must follow the opening, because
 * OnEnabled only wires the close button.
 */
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Tools::IAP {
class StoreItem;
}

namespace Tarnvale::Hollowmere::UI {

class IAPOfferGemsView : public Component {
public:
    Link<Text> rewardText;
    Link<Text> priceText;
    Link<Text> confirmationText;
    Link<Image> icon;
    Link<Button> closeButton;
    Link<Button> buyButton;

    void Construct(const Tools::IAP::StoreItem& item);
};

// Offers a gem pack of the store. A failed purchase leaves it open: whoever opened it decides.
class IAPOfferGemsMenu : public Menu<IAPOfferGemsMenu> {
public:
    Link<IAPOfferGemsView> view;

    void Initialize(const Tools::IAP::StoreItem& item, std::function<void()> onSuccess, std::function<void()> onFailed);

private:
    void OnEnabled() override;
    void TryBuy();
    void OnBuySuccess();
    void OnBuyFailed();

    // Can be empty, so TryBuy tests it before use.
    Ref<const Tools::IAP::StoreItem> item;
    // This and OnFailed may be empty; each is tested before it is called.
    std::function<void()> OnSuccess;
    std::function<void()> OnFailed;
    Scope shown;
};

}  // namespace Tarnvale::Hollowmere::UI
