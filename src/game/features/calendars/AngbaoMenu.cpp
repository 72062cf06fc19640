#include "game/features/calendars/AngbaoMenu.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Timers.h"

namespace Tarnvale::Hollowmere::UI {

AngbaoMenu& AngbaoMenu::Open(std::function<void()> callback) {
    AngbaoMenu& menu = IsOpen() ? *Instance() : Menu::Open();
    menu.callback = std::move(callback);
    return menu;
}

void AngbaoMenu::OnEnabled() {
    closing.End();
    view->angbaoClosed->SetActive(true);
    view->angbaoOpened->SetActive(false);
    view->button->interactable.Set(true);
    view->button->OnClick().Subscribe(UntilDisabled(), [this] { OpenEnvelope(); });
}

void AngbaoMenu::OpenEnvelope() {
    view->button->interactable.Set(false);
    view->angbaoClosed->SetActive(false);
    view->angbaoOpened->SetActive(true);
    // Under a popup that opened meanwhile, such as the welcome back, it could not close, and would stay with nothing
    // to tap: it closes once it is on top again.
    Every(closing.Begin(UntilDisabled()), 1, [this] {
        if (IsOnTop()) Close();
    });
}

// A close that another popup above it refused leaves the callback for the close that succeeds.
void AngbaoMenu::CloseMenu() {
    Menu::CloseMenu();
    if (IsOpen()) return;
    if (const auto closed = std::exchange(callback, {})) closed();
}

}  // namespace Tarnvale::Hollowmere::UI
