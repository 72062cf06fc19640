/*
 * Shows the item chosen in the shop and turns a yes into the manager's Buy, or a no into the
 * PurchaseCanceled event. The item is not handed over: OnEnabled reads it from SelectedItem, so
 * the manager's TryBuy must set it before opening the menu.
 */
#include "game/features/shop/IAPConfirmationMenu.h"

#include <typeinfo>

#include "engine/text/TextFormat.h"
#include "game/core/events/GameEvents.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void IAPConfirmationView::Construct(const BaseIAPItems& item) {
    itemNameText->SetText(item.itemName);
    // Reset first, because a view that showed a time warp earlier would still have it on.
    coinIcon->SetActive(false);
    itemIcon->SetSprite(Sprite::Load(item.itemIcon));
    confirmationText->SetText(
        FormatText("Are you sure want to buy {0} for {1} {2}?", {item.itemName, item.price, EnumName(item.currency)}));
    priceText->SetText(FormatText("{0}", {item.price}));
    // Must follow the lines above: it replaces the name and turns the coin icon back on.
    if (typeid(item) == typeid(TimeWarp)) TimeWarpTitle(static_cast<const TimeWarp&>(item));
}

// What the warp would pay now.
void IAPConfirmationView::TimeWarpTitle(const TimeWarp& warp) {
    const double coins =
        Formula::CalculateTimeWarpCoins(Blackboard::OfflineCoins(), static_cast<float>(warp.duration)).baseValue;
    itemNameText->SetText(CurrencyUtility::ToAnnotated(coins));
    coinIcon->SetActive(true);
}

void IAPConfirmationMenu::OnEnabled() {
    selectedItem = Blackboard::IAPManager().SelectedItem();
    view->yesButton->OnClick().Subscribe(UntilDisabled(), [this] { OnYes(); });
    view->noButton->OnClick().Subscribe(UntilDisabled(), [this] { OnNo(); });
    if (selectedItem) view->Construct(*selectedItem);
}

void IAPConfirmationMenu::OnYes() {
    // Closed first, so a popup that Buy opens does not appear with this menu still up.
    Close();
    if (selectedItem) Blackboard::IAPManager().Buy(*selectedItem);
}

void IAPConfirmationMenu::OnNo() {
    Close();
    GameEvents::Get().PurchaseCanceled.Emit();
}

}  // namespace Tarnvale::Hollowmere::UI
