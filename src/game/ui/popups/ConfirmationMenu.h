#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class ConfirmationView : public Component {
public:
    Link<Text> titleText;
    Link<Text> descriptionText;
    Link<Button> yesButton;
    Link<Button> noButton;
};

// A question to answer with yes or no. The back key says no.
class ConfirmationMenu : public Menu<ConfirmationMenu> {
public:
    Link<ConfirmationView> view;

    // Either callback may be empty.
    static ConfirmationMenu& Open(std::string_view title, std::string_view desc, std::function<void()> okCallback,
                                  std::function<void()> closeCallback);

    void OnYesClicked() { Answer(onOkClicked); }
    void OnNoClicked() { Answer(onClosed); }
    void OnBackPressed() override { OnNoClicked(); }

private:
    void OnEnabled() override;
    void Answer(std::function<void()> callback);

    std::function<void()> onOkClicked;
    std::function<void()> onClosed;
};

}  // namespace Tarnvale::Hollowmere::UI
