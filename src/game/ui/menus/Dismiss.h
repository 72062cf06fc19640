#pragma once

namespace Tarnvale::Hollowmere::UI {

class BaseMenu;

// Closes a menu even when another one has opened over it. Does nothing for null, or for a menu that is closed.
void Dismiss(BaseMenu* menu);

}  // namespace Tarnvale::Hollowmere::UI
