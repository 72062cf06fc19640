/*
 * Implements the store with a dialog: `Purchase` opens a sheet, fills it from the offer and hands
 * the sheet's closing result to the caller as the answer.
 */
#include "platform/store/SheetStore.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Engine.h"

namespace Tarnvale::Platform {

Store& Store::Current() {
    return Slot<SheetStore>();
}

void StoreSheet::Show(const StoreOffer& offer) {
    titleText->SetText(offer.title);
    priceText->SetText(offer.priceText);
    picture->SetSprite(Sprite::Load(offer.picture));
}

std::vector<StoreProduct> SheetStore::Products(const std::vector<std::string>& productIds) const {
    std::vector<StoreProduct> products;
    // Every id comes back in the order asked, with the other fields left at their defaults.
    for (const std::string& id : productIds) products.push_back({.id = id});
    return products;
}

void SheetStore::Purchase(const StoreOffer& offer, Answer answer) {
    if (IsPurchasing()) return answer(false);
    // The cast is not checked, so the template named after the type must carry a `StoreSheet`.
    auto& opened = static_cast<StoreSheet&>(ServiceDialog::Open(TypeName<StoreSheet>()));
    opened.Show(offer);
    opened.OnClosed().Subscribe(Engine::Current().UntilEnded(), std::move(answer));
    sheet = opened;
}

}  // namespace Tarnvale::Platform
