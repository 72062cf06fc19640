#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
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

struct CarouselParts {
    Tarnvale::Carousel& carousel;
    Object& pages;    // where its pages go
    Object& markers;  // a row for a dot for each page, at its foot
    Tarnvale::Button& previous;
    Tarnvale::Button& next;
};

// Pages side by side, one in sight at a time, between two arrows.
CarouselParts Carousel(Object& parent, std::string name, Box box);

// A dot of a carousel's markers, gold while its page is shown.
Tarnvale::Toggle& PageMarker(Object& row);

}  // namespace Tarnvale::Hollowmere::Kit
