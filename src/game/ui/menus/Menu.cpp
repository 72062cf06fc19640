#include "game/ui/menus/Menu.h"

#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Hollowmere::UI {

MenuManager& BaseMenu::menuManager() {
    return MenuManager::Instance();
}

BaseMenu& BaseMenu::CreateFromTemplate(const std::type_info& type) {
    return menuManager().CreateInstance(type);
}

bool BaseMenu::IsOnTop() const {
    return menuManager().menuStack.Peek() == this;
}

void BaseMenu::Push() {
    menuManager().OpenMenu(*this);
}

void BaseMenu::Pop(Subject<>& onClosed) {
    // Doomed before anyone hears of the close, so that a listener which opens the menu again gets a fresh one.
    if (menuManager().CloseMenu(*this) && destroyOnClose && !GetObject().IsActive()) {
        GetObject().Destroy();
        Forget();
    }
    onClosed.Emit();
}

void BaseMenu::Forget() {
    if (MenuManager* manager = MenuManager::Find()) manager->Forget(*this);
}

}  // namespace Tarnvale::Hollowmere::UI
