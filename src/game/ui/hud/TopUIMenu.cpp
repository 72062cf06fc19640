/*
 * Passes the start of the top bar on to its view.
 */
#include "game/ui/hud/TopUIMenu.h"

namespace Tarnvale::Hollowmere::UI {

void TopUIMenu::Initialize() {
    topUIView->Initialize();
}

}  // namespace Tarnvale::Hollowmere::UI
