#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// A feature's button in a side column of the map.
struct SideButtonParts {
    Object& content;  // the column's child; the column closes up while it is hidden
    Tarnvale::Button& button;
    Object& notif;  // the badge, hidden at first
    Object& timer;  // the sign under the disc, hidden at first
    Text& timerText;
};

// A disc with the icon, squashing when tapped, over a sign for a time or a word.
SideButtonParts AddSideButton(Object& column, std::string name, std::string_view icon);

}  // namespace Tarnvale::Hollowmere::UI
