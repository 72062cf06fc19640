#include "game/lessons/presentation/TutorialGuyMenu.h"

#include <utility>

namespace Tarnvale::Hollowmere::UI {

TutorialGuyMenu& TutorialGuyMenu::Open(std::string_view title, std::string_view description,
                                       std::function<void()> callback) {
    TutorialGuyMenu& menu = Menu::Open();
    menu.callback = std::move(callback);
    menu.title->SetText(title);
    menu.description->SetText(description);
    return menu;
}

void TutorialGuyMenu::OnEnabled() {
    okayButton->OnClick().Subscribe(UntilDisabled(), [this] { OnBackPressed(); });
}

// Takes the callback first: it may open the popup again with another one.
void TutorialGuyMenu::OnBackPressed() {
    if (const auto run = std::exchange(callback, {})) run();
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
