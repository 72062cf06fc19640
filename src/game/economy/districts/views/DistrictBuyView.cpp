/*
 * Shows the price of an unbought district and whether it can be bought. Icon and name are set
 * once, while price and availability follow the district's values until the view is destroyed.
 */
#include "game/economy/districts/views/DistrictBuyView.h"

#include "game/core/format/CurrencyUtility.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictBuyView::Initialize() {
    icon->SetSprite(AssetLoader::GetIconSprite(*district));
    districtName->SetTerm(LocalizationLoader::GetLocalizeKey(*district));
    district->BuyPrice.Subscribe(UntilDestroyed(), [this](double price) { UpdatePrice(price); });
    district->canBuyDistrict.Subscribe(UntilDestroyed(), [this](bool canBuy) { OnCanBuyDistrictChanged(canBuy); });
    initialized = true;
}

// Applies the current availability again on every enabling. Before Initialize the district may not
// be set, so nothing is read.
void DistrictBuyView::OnEnabled() {
    if (initialized) OnCanBuyDistrictChanged(district->canBuyDistrict.Value());
}

void DistrictBuyView::UpdatePrice(double price) {
    priceText->SetText(CurrencyUtility::ToAnnotated(price));
}

// Button and animation take the same value, so they cannot disagree.
void DistrictBuyView::OnCanBuyDistrictChanged(bool canBuy) {
    buyButton->interactable.Set(canBuy);
    anim->SetBool("CanBuy", canBuy);
}

}  // namespace Tarnvale::Hollowmere::UI
