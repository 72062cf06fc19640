/*
 * Lets a menu close in its own way first, and forces it off the stack only if that fails.
 */
#include "game/ui/menus/Dismiss.h"

#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Hollowmere::UI {

void Dismiss(BaseMenu* menu) {
    if (!menu || !menu->GetObject().IsActive()) return;
    menu->CloseMenu();
    // `CloseMenu` leaves it active when another menu is on top.
    if (!menu->GetObject().IsActive()) return;
    menu->SetActive(false);
    if (menu->destroyOnClose) menu->GetObject().Destroy();
    MenuManager::Instance().Forget(*menu);
}

}  // namespace Tarnvale::Hollowmere::UI
