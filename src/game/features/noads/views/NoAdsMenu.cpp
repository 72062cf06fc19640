/*
 * Sells the option in its two forms. Enabling looks up a store item for each configured id and
 * wires the buttons: the limited one buys at once, while the permanent one opens
 * NoAdsConfirmationMenu, which runs that purchase itself. An id without a store item leaves a null
 * reference, which is tested before each use.
 */
#include "game/features/noads/views/NoAdsMenu.h"

#include "engine/text/Localization.h"
#include "game/core/config/GameParameters.h"
#include "game/features/noads/views/NoAdsConfirmationMenu.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/root/Blackboard.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/popups/GeneralErrorMenu.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The district whose plot the sign stands on.
constexpr int SIGN_DISTRICT = 3;

Ref<const Tools::IAP::StoreItem> FirstWithId(const std::string& productId) {
    // Where several items share the id, the first in the list is taken.
    const auto items = Tools::IAP::IAPWrapper::GetStoreItems(productId);
    return items.empty() ? nullptr : items.front();
}

}  // namespace

void ShowNoAdsOnMap() {
    MapScrollingManager::Instance().CenterToDistrict(SIGN_DISTRICT, 0.5f);
}

void NoAdsMenu::OnEnabled() {
    // OnStarted writes the prices from these two items, so it relies on this lookup having run.
    noAdsLimited = FirstWithId(noAdsLimitedStoreItemId);
    noAdsPermanent = FirstWithId(noAdsPermanentStoreItemId);
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [] { Close(); });
    view->limitedNoAdsButton->OnClick().Subscribe(UntilDisabled(), [this] { TryBuyLimited(); });
    view->permanentNoAdsButton->OnClick().Subscribe(UntilDisabled(), [this] {
        if (noAdsPermanent) NoAdsConfirmationMenu::Open(*noAdsPermanent);
    });
    // The content is checked as it loads; without a product its button could only fail.
    view->limitedNoAdsButton->interactable.Set(static_cast<bool>(noAdsLimited));
    view->permanentNoAdsButton->interactable.Set(static_cast<bool>(noAdsPermanent));
}

void NoAdsMenu::OnStarted() {
    if (noAdsLimited) view->limitedPriceText->SetText(noAdsLimited->LocalizedPrice());
    if (noAdsPermanent) view->permanentPriceText->SetText(noAdsPermanent->LocalizedPrice());
    // The rate for a single ticket, not the total for the tickets held; the confirmation menu
    // shows that one.
    view->gemsConvertedCount->SetText(
        Translate("{0} Gems", Blackboard::GameParameters().noAdsSettings.gemsPerAdsSkipTicket));
}

void NoAdsMenu::TryBuyLimited() {
    if (!noAdsLimited) return;
    // Both callbacks capture this menu, so they are passed together with its enabled lifetime.
    Blackboard::IAPManager().Buy(
        UntilDisabled(), *noAdsLimited, [this] { OnBuySuccess(); }, [this] { OnBuyFailed(); });
}

void NoAdsMenu::OnBuySuccess() {
    ShowNoAdsOnMap();
    Close();
}

// Unlike success, a failure does not close this menu.
void NoAdsMenu::OnBuyFailed() {
    GeneralErrorMenu::Open();
}

}  // namespace Tarnvale::Hollowmere::UI
