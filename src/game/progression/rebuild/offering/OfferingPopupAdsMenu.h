#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class OfferingPopupAdsView : public Component {
public:
    Link<Text> bonusHeirloomText;
    Link<Button> skipButton, adsButton, closeButton;
};

// The last step before an offering: extra heirlooms for watching an advert.
class OfferingPopupAdsMenu : public Menu<OfferingPopupAdsMenu> {
public:
    Link<OfferingPopupAdsView> view;

    void Initialize(bool withReset);

    void Skip();
    void WatchAds();
    // An offering that is refused costs nothing.
    void AttemptRebuild(bool withBonus);
    void CloseOfferingMenus();

    // Without the bonus, gems or analytics.
    void SkipTutorial() { Proceed(false); }

private:
    void OnEnabled() override;
    void Proceed(bool withBonus);

    bool withReset = true;
};

}  // namespace Tarnvale::Hollowmere::UI
