#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Texts.h"

namespace Tarnvale::Hollowmere::Kit {

// Green buys or confirms, blue is the quiet choice. Every button is grey while it cannot be used.
enum ButtonColor { Confirm, Quiet, Danger, Golden, Royal };

// What every button is made of: it clicks, and squashes its `Face` while held. It shows nothing yet.
Tarnvale::Button& BareButton(Object& parent, std::string name, Box box = {});

// Where a button's pictures and texts go.
Object& Face(const Tarnvale::Button& button);

// A coloured button with nothing on it.
Tarnvale::Button& BlankButton(Object& parent, std::string name, ButtonColor color, Box box = {});

// Its text is named "label". Without a box it shares a footer's width with its neighbours.
Tarnvale::Button& Button(Object& parent, std::string name, Term term, ButtonColor color, Box box = {});

// The same with an icon before the text, such as the video sign or the coin of a price.
Tarnvale::Button& IconButton(Object& parent, std::string name, std::string_view icon, Term term, ButtonColor color,
                             Box box = {});

// The text of a `Button` or an `IconButton`.
Text& LabelOf(const Tarnvale::Button& button);

struct PriceButtonParts {
    Tarnvale::Button& button;
    Text& caption;
    Text& price;
};

// A caption over an icon and a price. The price's text is named `priceName`.
PriceButtonParts PriceButton(Object& parent, std::string name, std::string priceName, Term caption,
                             std::string_view icon, Box box, ButtonColor color = Confirm);

// An icon on a parchment disc.
Tarnvale::Button& RoundButton(Object& parent, std::string name, std::string_view icon, Box box);

// The red cross, named "closeButton", on the top right corner of a window.
Tarnvale::Button& CloseButton(Object& window);

}  // namespace Tarnvale::Hollowmere::Kit
