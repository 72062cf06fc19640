#include "game/ui/menus/Menu.h"

#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Hollowmere::UI {

BaseMenu& BaseMenu::CreateFromTemplate(const std::type_info& type) {
    return MenuManager::Instance().CreateInstance(type);
}

void BaseMenu::Push() {
    MenuManager::Instance().OpenMenu(*this);
}

void BaseMenu::Pop(Subject<>& onClosed) {
    // Doomed before anyone hears of the close, so that a listener which opens the menu again gets a fresh one.
    if (MenuManager::Instance().CloseMenu(*this) && destroyOnClose && !GetObject().IsActive()) {
        GetObject().Destroy();
        Forget();
    }
    onClosed.Emit();
}

void BaseMenu::Forget() {
    if (MenuManager* manager = MenuManager::Find()) manager->Forget(*this);
}

}  // namespace Tarnvale::Hollowmere::UI
