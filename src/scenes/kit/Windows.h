#pragma once

#include "game/ui/menus/Menu.h"
#include "scenes/kit/Buttons.h"

namespace Tarnvale::Hollowmere::Kit {

// How much of the screen the main scene's bars take.
inline constexpr float TopBarHeight = 170;
inline constexpr float BottomBarHeight = 170;

struct PopupOptions {
    Term title;
    float height = 640;
    float width = 900;
    bool hasFooter = true;
};

struct PopupParts {
    Object& window;
    Text& title;
    Object& body;    // a column
    Object& footer;  // a row for one or two buttons; inactive when the popup has none
};

// A framed window under a ribbon, over a darkened screen.
PopupParts Popup(Object& root, PopupOptions options);

struct PanelParts {
    Object& window;
    Text& title;
    Object& body;  // a plain area
};

// The window of a bottom tab: it fills the screen between the two bars.
PanelParts Panel(Object& root, Term title);

// A title on the red ribbon, across the top edge of `window`.
Text& Ribbon(Object& window, Term title);

// Adds the menu's component to the root of its template.
template <class MenuClass>
MenuClass& AddMenu(Object& root, UI::MenuPlacement placement = UI::MenuPlacement::Popup) {
    auto& menu = root.Add<MenuClass>();
    menu.placement = placement;
    return menu;
}

}  // namespace Tarnvale::Hollowmere::Kit
