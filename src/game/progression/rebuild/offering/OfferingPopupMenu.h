#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class OfferingPopupView : public Component {
public:
    Link<Object> content, overlay;
    Link<Text> nextHeirloomText, priceText, gemsText;
    Link<Button> confirmOfferingButton, confirmOfferingWithoutResetButton, closeButton;

    void Initialize(const Rebuild& rebuild);
    static bool HaveEnoughGems();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void OnEnabled() override;
    void SetShown(bool shown);
};

// The choice between an offering that gives up the kingdom and one that is paid in gems.
class OfferingPopupMenu : public Menu<OfferingPopupMenu> {
public:
    Link<OfferingPopupView> view;

    void OpenPopupAdsOffer(bool withReset);

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
