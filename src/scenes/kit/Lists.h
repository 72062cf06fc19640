#pragma once

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::Kit {

// Both keep their children's sizes (see `Sized` and `Tall`), and gather them in the middle.
Object& Row(Object& parent, std::string name, Box box = {}, float spacing = 24);
Object& Column(Object& parent, std::string name, Box box = {}, float spacing = 24);

// A row whose texts are as wide as their words, to be read as one line.
Object& Phrase(Object& parent, std::string name, Box box = {}, float spacing = 12);

// Gives a child of a row or column the room that is left, shared with the other stretched ones.
Object& Stretch(Object& child);

// A column that scrolls. Answers the column, to which the rows are added; the scroll view is its parent.
Object& ScrollList(Object& parent, std::string name, Box box = {}, float spacing = 16);

// The same for a list that runs down to the bottom bar: its last row can be scrolled clear of the raised tab.
Object& PanelList(Object& parent, std::string name, Box box = {}, float spacing = 16);

}  // namespace Tarnvale::Hollowmere::Kit
