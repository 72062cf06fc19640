/*
 * Stores the callback on the opened menu and routes the button through `OnBackPressed`, which
 * answers before it closes.
 */
#include "game/ui/popups/NotificationMenu.h"

namespace Tarnvale::Hollowmere::UI {

NotificationMenu& NotificationMenu::Open(std::string_view message, std::function<void()> callback) {
    NotificationMenu& menu = Menu::Open();
    menu.callback = std::move(callback);
    menu.view->messageText->SetText(message);
    return menu;
}

void NotificationMenu::OnEnabled() {
    view->okayButton->OnClick().Subscribe(UntilDisabled(), [this] { OnBackPressed(); });
}

void NotificationMenu::OnBackPressed() {
    // A copy is called, so the stored callback may be replaced meanwhile.
    if (const auto answer = callback) answer();
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
