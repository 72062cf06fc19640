#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace Tarnvale {
class Object;
}

namespace Tarnvale::Play {

// A text or a control on screen.
struct ScreenItem {
    std::string path;
    Rect rect;
    std::string text;  // a button's is its label
    bool tappable = false;
    bool overflow = false;
    // The path of something drawn over part of its letters, if any; for a control on the map, of a side button over
    // part of it.
    std::string coveredBy;
};

// In drawing order.
std::vector<ScreenItem> ScreenItems();

// The classes of the open menus, from the bottom to the top.
std::vector<std::string> OpenMenus();

// What the object's own text shows, without tags; when it has none, what the active texts below it show.
std::vector<std::string> TextsOf(const Object& object);

// The first of those, or nothing.
std::string TextOf(const Object& object);

}  // namespace Tarnvale::Play
