#pragma once

#include "engine/ui/Button.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Asks for a rating, with a button to the store page.
class RateUsCustomMenu : public Menu<RateUsCustomMenu> {
public:
    Link<Button> rateButton;
    Link<Button> closeButton;

private:
    void OnEnabled() override;
    static void Rate();
};

}  // namespace Tarnvale::Hollowmere::UI
