#pragma once

#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Hollowmere::UI {

// Gives a scene its menu manager, with the objects under which each placement's menus appear.
MenuManager& AddMenuManager(Object& scene, Object& panels, Object& popups, Object& tutorials);

// The same for a scene whose menus all lie on top of what it has so far.
MenuManager& AddMenuManager(Object& scene);

}  // namespace Tarnvale::Hollowmere::UI
