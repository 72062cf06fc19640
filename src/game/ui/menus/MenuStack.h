#pragma once

#include <array>

#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

struct MenuStackElement {
    Link<Object> parent;  // the menus of this placement are created under it
    std::vector<Ref<BaseMenu>> stack;
};

// The open menus: a list for each placement, in the order of opening.
class MenuStack {
public:
    std::array<MenuStackElement, 3> stacks;

    void Construct();
    Object& GetParent(MenuPlacement placement) const;
    std::vector<Ref<BaseMenu>>& GetStack(MenuPlacement placement);

    void Push(BaseMenu& menu);
    int Count() const;

    // The menu opened last on the highest placement that has any; null when none is open.
    BaseMenu* Peek() const;
    BaseMenu* Pop();

    // Takes out every entry of the menu.
    void Remove(const BaseMenu& menu);
};

}  // namespace Tarnvale::Hollowmere::UI
