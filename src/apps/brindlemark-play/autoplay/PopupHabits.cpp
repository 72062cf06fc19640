/*
 * Clears popups off the screen and leads back to the map. ClosePopups deals with the topmost menu,
 * one tap a turn, and ReturnToMap uses up the turn just when another tab is focused.
 */
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere::UI;

// The buttons that put a popup away, the least committing first. The time-away popup's `closeButton` collects.
constexpr std::string_view WaysOut[] = {"closeButton", "noButton",      "skipButton", "okayButton",
                                        "nextButton",  "confirmButton", "button"};

bool IsBottomPanel(const BaseMenu& menu) {
    return menu.placement == MenuPlacement::Panel && !Hand::IsFocused(Hand::Tab::HomeTab);
}

}  // namespace

bool ClosePopups(Hand& hand) {
    const BaseMenu* top = MenuManager::Instance().menuStack.Peek();
    if (!top || IsBottomPanel(*top)) return false;

    const std::vector<Button*> buttons = top->GetObject().FindAllBelow<Button>();
    // The names form the outer loop, so their order decides, not that of the buttons in the menu.
    for (const std::string_view name : WaysOut) {
        for (const Button* button : buttons) {
            if (button->GetObject().name == name && hand.Press(*button)) return true;
        }
    }
    // No way out can be pressed yet, so the turn is spent waiting for the popup.
    return true;
}

bool ReturnToMap(Hand& hand) {
    return hand.Focus(Hand::Tab::HomeTab);
}

}  // namespace Tarnvale::Play
