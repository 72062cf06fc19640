/*
 * Rebuilds the list of an offer's grants from the configuration of the product it sells. Old lines
 * are destroyed first, or a second offer would be listed beneath the first; an unknown product
 * leaves the list empty.
 */
#include "game/features/specialoffers/views/SpecialOfferFeedbackMenu.h"

#include "game/features/noads/NoAdsProducts.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere::UI {

void SpecialOfferFeedbackMenu::RegisterInstance() {
    closeButton->OnClick().Subscribe(UntilDestroyed(), [] { Close(); });
}

void SpecialOfferFeedbackMenu::Initialize(const SpecialOffer& offer) {
    itemContent->DestroyChildren();
    if (const auto* product =
            FindProduct(Configurations::Record<std::vector<Tools::IAP::StoreItemConfig>>(), offer.data->realItem)) {
        lines.Fill(*itemContent, *product);
    }
}

}  // namespace Tarnvale::Hollowmere::UI
