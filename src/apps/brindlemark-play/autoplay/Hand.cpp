/*
 * Turns the wish to press a button into at most one tap on the screen. Press does the work, and
 * PressOnMap and Focus lead to it after looking at the bottom tabs.
 */
#include "apps/brindlemark-play/autoplay/Hand.h"

#include "apps/brindlemark-play/Reach.h"
#include "game/hud/MainMenuHUD.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere::UI;

TabbedSelectionView& BottomTabs() {
    return *MainMenuHUD::Instance().bottomUI->view->tabbedSelectionView;
}

}  // namespace

bool Hand::CanPress(const Button& button) {
    return button.IsRunning() && button.IsInteractable();
}

bool Hand::IsFocused(Tab tab) {
    return BottomTabs().activeSelection == BottomTabs().items.at(tab);
}

bool Hand::IsUnlocked(Tab tab) {
    return BottomTabs().items.at(tab)->isUnlocked.Value();
}

bool Hand::Press(const Button& button) {
    if (!CanPress(button)) return false;
    Object& object = button.GetObject();
    // Scrolling comes first, because it moves the button: both the obstacle and the centre depend
    // on where it ends up.
    ScrollTo(object);
    if (ObstacleTo(object, Canvas::Items())) return false;
    player.Tap(object.CanvasRect().Center());
    return true;
}

bool Hand::PressOnMap(const Button& button) {
    // Checked before the tab, so that a button that cannot be pressed does not cost a trip to the
    // map.
    if (!CanPress(button)) return false;
    return IsFocused(Tab::HomeTab) ? Press(button) : Focus(Tab::HomeTab);
}

bool Hand::TouchAnywhere() {
    player.Tap(CanvasSize * 0.5f);
    return true;
}

bool Hand::Focus(Tab tab) {
    return !IsFocused(tab) && Press(*BottomTabs().items.at(tab)->button);
}

}  // namespace Tarnvale::Play
