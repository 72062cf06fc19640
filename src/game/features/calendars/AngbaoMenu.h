#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The red envelope of a lunar-new-year gift: closed, then open.
class AngbaoView : public Component {
public:
    Link<Button> button;
    Link<Object> angbaoOpened;
    Link<Object> angbaoClosed;
};

// The envelope that the player taps open. Its callback runs once, after the popup has really closed, whether the
// envelope's timer or the back key closed it.
class AngbaoMenu : public Menu<AngbaoMenu> {
public:
    Link<AngbaoView> view;

    // While it is open, only the callback is replaced.
    static AngbaoMenu& Open(std::function<void()> callback);

    void CloseMenu() override;

private:
    void OnEnabled() override;
    void OpenEnvelope();

    std::function<void()> callback;
    Scope closing;
};

}  // namespace Tarnvale::Hollowmere::UI
