#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/shop/store/StoreItem.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class NoAdsView : public Component {
public:
    Link<Button> closeButton;
    Link<Text> limitedPriceText;
    Link<Text> permanentPriceText;
    Link<Button> limitedNoAdsButton;
    Link<Button> permanentNoAdsButton;
    Link<Text> gemsConvertedCount;
};

// Sells the no-adverts option, for some days or for good.
class NoAdsMenu : public Menu<NoAdsMenu> {
public:
    Link<NoAdsView> view;
    std::string noAdsLimitedStoreItemId;
    std::string noAdsPermanentStoreItemId;
    Ref<const Tools::IAP::StoreItem> noAdsLimited;
    Ref<const Tools::IAP::StoreItem> noAdsPermanent;

    void TryBuyLimited();
    void OnBuySuccess();
    void OnBuyFailed();

private:
    void OnEnabled() override;
    void OnStarted() override;
};

// Where the map goes when an option is bought: to the sign that shows it.
void ShowNoAdsOnMap();

}  // namespace Tarnvale::Hollowmere::UI
