#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/catalogue/IAPItems.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class IAPConfirmationView : public Component {
public:
    Link<Text> itemNameText;
    Link<Object> coinIcon;  // beside a time warp's coins
    Link<Image> itemIcon;
    Link<Text> confirmationText;
    Link<Text> priceText;
    Link<Button> yesButton;
    Link<Button> noButton;

    void Construct(const BaseIAPItems& item);

private:
    void TimeWarpTitle(const TimeWarp& warp);
};

// Asks before gems are spent on an item of the catalogue. The back key says no.
class IAPConfirmationMenu : public Menu<IAPConfirmationMenu> {
public:
    Link<IAPConfirmationView> view;

    void OnBackPressed() override { OnNo(); }

private:
    void OnEnabled() override;
    void OnYes();
    void OnNo();

    const BaseIAPItems* selectedItem = nullptr;
};

}  // namespace Tarnvale::Hollowmere::UI
