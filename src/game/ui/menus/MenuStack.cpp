/*
 * Keeps one list for each placement, found by the enum's value, so `stacks` must follow the order
 * of `MenuPlacement`. `Peek` alone decides which menu is on top, and `Pop` builds on it.
 */
#include "game/ui/menus/MenuStack.h"

#include <algorithm>

namespace Tarnvale::Hollowmere::UI {

// Empties the lists but leaves the parents, which are linked from outside.
void MenuStack::Construct() {
    for (MenuStackElement& element : stacks) element.stack.clear();
}

Object& MenuStack::GetParent(MenuPlacement placement) const {
    return *stacks[static_cast<std::size_t>(placement)].parent;
}

std::vector<Ref<BaseMenu>>& MenuStack::GetStack(MenuPlacement placement) {
    return stacks[static_cast<std::size_t>(placement)].stack;
}

void MenuStack::Push(BaseMenu& menu) {
    GetStack(menu.placement).emplace_back(menu);
}

// Counts entries, not menus: a menu that was opened twice counts as two.
int MenuStack::Count() const {
    std::size_t count = 0;
    for (const MenuStackElement& element : stacks) count += element.stack.size();
    return static_cast<int>(count);
}

BaseMenu* MenuStack::Peek() const {
    // Runs from the last placement to the first, so a popup stays above a panel that was opened
    // after it.
    for (auto element = stacks.rbegin(); element != stacks.rend(); ++element) {
        if (!element->stack.empty()) return element->stack.back().Get();
    }
    return nullptr;
}

BaseMenu* MenuStack::Pop() {
    BaseMenu* top = Peek();
    if (!top) return nullptr;
    auto& stack = GetStack(top->placement);
    stack.erase(std::find(stack.begin(), stack.end(), Ref<BaseMenu>(top)));
    return top;
}

void MenuStack::Remove(const BaseMenu& menu) {
    // A menu without an entry is no error; the list stays as it was.
    std::erase_if(GetStack(menu.placement), [&menu](const Ref<BaseMenu>& entry) { return entry.Get() == &menu; });
}

}  // namespace Tarnvale::Hollowmere::UI
