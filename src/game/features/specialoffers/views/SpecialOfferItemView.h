#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/shop/store/StoreItem.h"
#include "game/features/specialoffers/SpecialOffer.h"

namespace Tarnvale::Hollowmere::UI {

// The templates of the lines that say what an offer grants.
struct SpecialOfferContentLines {
    std::string skipAdsTicketContent;
    std::string timewarpContent;
    std::string permanentMultiplierContent;
    std::string gemsContent;

    // One line for each gem, time-warp, multiplier and ticket payout of the product, in order.
    void Fill(Object& parent, const Tools::IAP::StoreItemConfig& product) const;
};

// One offer's card in the shop's carousel.
class SpecialOfferItemView : public Component {
public:
    std::string id;
    Link<Image> banner;
    Link<Text> title;
    Link<Text> duration;
    Link<Text> beforePrice;
    Link<Text> afterPrice;
    Link<Text> discountText;
    Link<Button> buyButton;
    Link<Object> itemContent;
    SpecialOfferContentLines lines;
    Ref<SpecialOffer> offer;
    Ref<const Tools::IAP::StoreItem> referenceItem;
    Ref<const Tools::IAP::StoreItem> realItem;
    bool initialized = false;

    void Initialize(SpecialOffer& shownOffer);
    void TryBuy();
    void OnBuySuccess();
    void OnBuyFailed();
    void OnEverySec();

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
