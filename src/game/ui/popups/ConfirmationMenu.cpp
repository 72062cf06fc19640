/*
 * Asks a yes or no question in the one shared popup, and runs the callback of the answer before
 * closing. A new `Open` replaces the texts and both callbacks of the question before.
 */
#include "game/ui/popups/ConfirmationMenu.h"

namespace Tarnvale::Hollowmere::UI {

ConfirmationMenu& ConfirmationMenu::Open(std::string_view title, std::string_view desc,
                                         std::function<void()> okCallback, std::function<void()> closeCallback) {
    // Listeners to `OnOpen` run inside this call, before the new texts and callbacks are in place.
    ConfirmationMenu& menu = Menu::Open();
    menu.view->titleText->SetText(title);
    menu.view->descriptionText->SetText(desc);
    menu.onOkClicked = std::move(okCallback);
    menu.onClosed = std::move(closeCallback);
    return menu;
}

// Subscribes anew each time the popup is shown, as the subscriptions end when it is hidden.
void ConfirmationMenu::OnEnabled() {
    view->yesButton->OnClick().Subscribe(UntilDisabled(), [this] { OnYesClicked(); });
    view->noButton->OnClick().Subscribe(UntilDisabled(), [this] { OnNoClicked(); });
}

// Takes a copy, since an `Open` inside the callback would replace it while it runs.
void ConfirmationMenu::Answer(std::function<void()> callback) {
    if (callback) callback();
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
