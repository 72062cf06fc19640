/*
 * Adds a scene's menu manager and tells it under which object each kind of menu is to appear.
 */
#include "scenes/ui/MenuContainers.h"

namespace Tarnvale::Hollowmere::UI {

MenuManager& AddMenuManager(Object& scene, Object& panels, Object& popups, Object& tutorials) {
    auto& manager = scene.AddChild("MenuManager").Add<MenuManager>();
    // The index decides the layer: 0 panels, 1 popups, 2 tutorials.
    manager.menuStack.stacks[0].parent = panels;
    manager.menuStack.stacks[1].parent = popups;
    manager.menuStack.stacks[2].parent = tutorials;
    manager.openMenuSfx = "effect_menu_open";
    manager.closeMenuSfx = "effect_menu_close";
    manager.onMenuInitialized = SharedAssets::Event("onMenuInitialized");
    return manager;
}

MenuManager& AddMenuManager(Object& scene) {
    // Made in separate statements because C++ leaves the order of evaluating arguments open, and
    // later children lie on top.
    Object& panels = scene.AddChild("Panel");
    Object& popups = scene.AddChild("Popup");
    return AddMenuManager(scene, panels, popups, scene.AddChild("Tutorial"));
}

}  // namespace Tarnvale::Hollowmere::UI
