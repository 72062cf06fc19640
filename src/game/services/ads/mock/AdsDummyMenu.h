#pragma once

#include "engine/ui/Button.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// A popup in place of an advert.
class AdsDummyMenu : public Menu<AdsDummyMenu> {
public:
    Link<Button> skipButton;

    static void Show() { Open(); }
    static void Hide() { Close(); }

private:
    void OnEnabled() override { skipButton->OnClick().Subscribe(UntilDisabled(), Hide); }
};

}  // namespace Tarnvale::Hollowmere::UI
