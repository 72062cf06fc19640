#pragma once

#include "engine/ui/Button.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Says who made the game.
class CreditsMenu : public Menu<CreditsMenu> {
public:
    Link<Button> closeButton;

private:
    void OnEnabled() override { closeButton->OnClick().Subscribe(UntilDisabled(), Close); }
};

}  // namespace Tarnvale::Hollowmere::UI
