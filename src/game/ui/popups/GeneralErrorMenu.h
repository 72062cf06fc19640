#pragma once

#include "engine/ui/Button.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class GeneralErrorView : public Component {
public:
    Link<Button> button;
};

// Says that something did not work, in the words of its template.
class GeneralErrorMenu : public Menu<GeneralErrorMenu> {
public:
    Link<GeneralErrorView> view;

private:
    void OnEnabled() override { view->button->OnClick().Subscribe(UntilDisabled(), Close); }
};

}  // namespace Tarnvale::Hollowmere::UI
