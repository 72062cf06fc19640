#pragma once

#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Stands in for a screen that is not there yet.
class ComingSoonMenu : public Menu<ComingSoonMenu> {};

}  // namespace Tarnvale::Hollowmere::UI
