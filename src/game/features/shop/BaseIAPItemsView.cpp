/*
 * Fills a shop cell and turns its clicks into purchases or, for a time warp, into use of one
 * already held. A catalogue cell keeps a pointer to its item and asks the manager to buy it; a
 * store cell leaves that pointer null and carries its product in the click handler. Time warp
 * cells also redraw when the multiplier or the inventory changes.
 */
#include "game/features/shop/BaseIAPItemsView.h"

#include <typeinfo>

#include "engine/text/TextFormat.h"
#include "game/core/events/GameEvents.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/IAPOfferGemsMenu.h"
#include "game/features/shop/ShopMenu.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/root/Blackboard.h"
#include "game/ui/effects/HUDParticle.h"

namespace Tarnvale::Hollowmere::UI {

void BaseIAPItemsView::Initialize(const BaseIAPItems& newItem) {
    item = &newItem;
    titleText->SetText(newItem.itemName);
    icon->SetSprite(Sprite::Load(newItem.itemIcon));
    priceText->SetText(FormatText("{0}", {newItem.price}));
    buyButton->OnClick().Subscribe(UntilDestroyed(), [this] { TryBuy(); });
}

void BaseIAPItemsView::Initialize(const Tools::IAP::StoreItem& storeItem) {
    titleText->SetText(FormatText("{0}", {Tools::IAP::IAPExtensions::GemValue(storeItem)}));
    priceText->SetText(storeItem.LocalizedPrice());
    icon->SetSprite(Sprite::Load(storeItem.Portrait()));
    buyButton->OnClick().Subscribe(UntilDestroyed(), [this, product = Ref<const Tools::IAP::StoreItem>(storeItem)] {
        if (product) TryBuyStoreItem(*product);
    });
}

// The manager answers false only when the wallet cannot pay, hence the message. True means that
// the confirmation menu is open, not that the item is bought.
void BaseIAPItemsView::TryBuy() {
    if (!item || Blackboard::IAPManager().TryBuy(*item)) return;
    if (ShopMenu* shop = ShopMenu::Instance()) shop->ShowPurchaseFeedback("Not Enough Gems");
}

void BaseIAPItemsView::TryBuyStoreItem(const Tools::IAP::StoreItem& storeItem) {
    // The callbacks run once the store has answered, by which time this cell may be destroyed;
    // hence a Ref that is tested, and not a plain this.
    const Ref<BaseIAPItemsView> cell = *this;
    Blackboard::IAPManager().TryBuy(
        storeItem,
        [cell] {
            if (cell) cell->OnBuySuccess();
        },
        [cell] {
            if (cell) cell->OnBuyFailed();
        });
}

void BaseIAPItemsView::OnBuySuccess() {
    HUDParticle::Instance().SpawnGem();
}

// The offer menu stays open after a failure, so this callback is what closes it.
void BaseIAPItemsView::OnBuyFailed() {
    if (ShopMenu* shop = ShopMenu::Instance()) shop->ShowPurchaseFeedback("Purchase Failed Description");
    IAPOfferGemsMenu::Close();
}

// Does not call the base version, whose click handler would go straight to TryBuy and skip the
// check for a held warp.
void TimeWarpItemView::Initialize(const BaseIAPItems& newItem) {
    item = &newItem;
    ConstructText();
    buyButton->OnClick().Subscribe(UntilDestroyed(), [this] { OnClicked(); });
}

void TimeWarpItemView::OnEnabled() {
    GameEvents& events = GameEvents::Get();
    events.OnMultiplierChanged.Subscribe(UntilDisabled(), [this] { ConstructText(); });
    events.OnInventoryChanged.Subscribe(UntilDisabled(), [this] { CheckIfHasItemInventory(); });
    ConstructText();
    CheckIfHasItemInventory();
}

void TimeWarpItemView::ConstructText() {
    // An OnEnabled that comes before Initialize finds no item and stops here. The null test must
    // precede typeid, which throws on a null pointer.
    if (!item || typeid(*item) != typeid(TimeWarp)) return;
    const auto& warp = static_cast<const TimeWarp&>(*item);
    const float hours = static_cast<float>(warp.duration);
    titleText->SetText(
        CurrencyUtility::ToAnnotated(Formula::CalculateTimeWarpCoins(Blackboard::OfflineCoins(), hours).baseValue));
    icon->SetSprite(Sprite::Load(warp.itemIcon));
    priceText->SetText(CurrencyUtility::ToAnnotated(warp.price));
    CheckIfHasItemInventory();
}

void TimeWarpItemView::CheckIfHasItemInventory() {
    if (item) RefreshUI(Blackboard::Inventory().HasItem(item->id));
}

// Reads item without a test: CheckIfHasItemInventory, its caller, has made sure that it is set.
void TimeWarpItemView::RefreshUI(bool hasItem) {
    price->SetActive(!hasItem);
    owned->SetActive(hasItem);
    use->SetActive(hasItem);
    ownedText->SetText(FormatText("{0}", {Blackboard::Inventory().GetItemCount(item->id)}));
}

void TimeWarpItemView::OnClicked() {
    if (!item) return;
    Inventory& wallet = Blackboard::Inventory();
    // A held warp is applied without confirmation or payment; buying starts only when none is
    // held.
    if (!wallet.HasItem(item->id)) return TryBuy();
    Blackboard::IAPManager().ApplyItem(*item);
    wallet.SpentItem(item->id);
}

}  // namespace Tarnvale::Hollowmere::UI
