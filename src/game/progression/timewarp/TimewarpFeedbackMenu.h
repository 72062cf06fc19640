#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class TimewarpFeedbackView : public Component {
public:
    Link<Text> coinText;
    Link<Button> closeButton;
};

// The flash of a time warp, which closes itself. Its timer runs once, so its template destroys it on close.
class TimewarpFeedbackMenu : public Menu<TimewarpFeedbackMenu> {
public:
    Link<TimewarpFeedbackView> view;

    // The callback runs only when the popup closes itself.
    static TimewarpFeedbackMenu& Open(std::function<void()> callback);

    // Shows the amount, and lets a tap close the popup.
    void Initialize(double coin);

private:
    void OnStarted() override;
    void RunCallback();

    std::function<void()> callback;
};

}  // namespace Tarnvale::Hollowmere::UI
