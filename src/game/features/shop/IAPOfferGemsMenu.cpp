/*
 * Shows one gem pack and sends the buy click to the manager, whose answer it passes on to the
 * callbacks given to Initialize. Success closes the menu; failure does not.
 */
#include "game/features/shop/IAPOfferGemsMenu.h"

#include "engine/text/TextFormat.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

namespace IAPExtensions = Tools::IAP::IAPExtensions;

void IAPOfferGemsView::Construct(const Tools::IAP::StoreItem& item) {
    icon->SetSprite(Sprite::Load(item.Portrait()));
    priceText->SetText(item.LocalizedPrice());
    const std::string gems = fmt::format("{}", IAPExtensions::GemValue(item));
    rewardText->SetText(gems);
    confirmationText->SetText("Are you sure want to buy " + gems + " Gems?");
}

void IAPOfferGemsMenu::OnEnabled() {
    view->closeButton->OnClick().Subscribe(UntilDisabled(), Close);
}

void IAPOfferGemsMenu::Initialize(const Tools::IAP::StoreItem& newItem, std::function<void()> onSuccess,
                                  std::function<void()> onFailed) {
    item = newItem;
    OnSuccess = std::move(onSuccess);
    OnFailed = std::move(onFailed);
    view->Construct(newItem);
    // Held by the shown scope, which begins here with each Initialize and is bounded by the menu
    // being disabled.
    view->buyButton->OnClick().Subscribe(shown.Begin(UntilDisabled()), [this] { TryBuy(); });
}

void IAPOfferGemsMenu::TryBuy() {
    // The Ref may be empty by the time of the click, which then counts as a failed purchase.
    if (!item) return OnBuyFailed();
    // Once the menu is disabled these callbacks are dropped, but the purchase is not: the manager
    // still grants it when the store confirms.
    Blackboard::IAPManager().Buy(
        UntilDisabled(), *item, [this] { OnBuySuccess(); }, [this] { OnBuyFailed(); });
}

void IAPOfferGemsMenu::OnBuySuccess() {
    if (OnSuccess) OnSuccess();
    Close();
}

void IAPOfferGemsMenu::OnBuyFailed() {
    if (OnFailed) OnFailed();
}

}  // namespace Tarnvale::Hollowmere::UI
