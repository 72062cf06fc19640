#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/catalogue/IAPItems.h"

namespace Tarnvale::Tools::IAP {
class StoreItem;
}

namespace Tarnvale::Hollowmere::UI {

// One cell of a shop section: something for gems, or a product of the store.
class BaseIAPItemsView : public Component {
public:
    Link<Text> titleText;
    Link<Image> icon;
    Link<Text> priceText;
    Link<Button> buyButton;

    virtual void Initialize(const BaseIAPItems& newItem);
    virtual void Initialize(const Tools::IAP::StoreItem& storeItem);

    void TryBuy();
    void TryBuyStoreItem(const Tools::IAP::StoreItem& storeItem);
    void OnBuySuccess();
    void OnBuyFailed();

protected:
    const BaseIAPItems* item = nullptr;  // of the catalogue, which outlives the shop
};

// A time warp's cell: what it would pay now, and the warps of its kind that the player holds and may use instead.
class TimeWarpItemView : public BaseIAPItemsView {
public:
    Link<Object> price;
    Link<Object> use;
    Link<Object> owned;
    Link<Text> ownedText;

    void Initialize(const BaseIAPItems& newItem) override;
    using BaseIAPItemsView::Initialize;

private:
    void OnEnabled() override;
    void ConstructText();
    void CheckIfHasItemInventory();
    void RefreshUI(bool hasItem);
    void OnClicked();
};

}  // namespace Tarnvale::Hollowmere::UI
