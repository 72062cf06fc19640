#pragma once

#include "engine/ui/Button.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class RebuildWaitLaterView : public Component {
public:
    Link<Button> okayButton;
};

// Says that a rebuild is not worth it yet.
class RebuildWaitLaterMenu : public Menu<RebuildWaitLaterMenu> {
public:
    Link<RebuildWaitLaterView> view;

private:
    void OnEnabled() override { view->okayButton->OnClick().Subscribe(UntilDisabled(), Close); }
};

}  // namespace Tarnvale::Hollowmere::UI
