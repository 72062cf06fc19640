#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere {
class OfflineCoinsManager;
}

namespace Tarnvale::Hollowmere::UI {

class BatConfirmationView : public Component {
public:
    Link<Text> itemNameText;
    Link<Text> confirmationText;
    Link<Text> priceText;
    Link<Button> yesButton;
    Link<Button> noButton;

    void Construct(const OfflineCoinsManager& manager);
};

// Asks before gems are spent on bat workers. The back key says no.
class BatConfirmationMenu : public Menu<BatConfirmationMenu> {
public:
    Link<BatConfirmationView> view;

    // Either callback may be empty. They run once the popup has closed.
    static BatConfirmationMenu& Open(std::function<void()> okCallback, std::function<void()> closeCallback);

    void OnBackPressed() override { Answer(onClosed); }

private:
    void OnEnabled() override;
    void Answer(std::function<void()> callback);

    std::function<void()> onOkClicked;
    std::function<void()> onClosed;
};

}  // namespace Tarnvale::Hollowmere::UI
