#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "scenes/kit/Texts.h"

namespace Tarnvale::Hollowmere::Kit {

// A box in parchment that shows a tick while it is on.
Tarnvale::Toggle& Toggle(Object& parent, std::string name, Box box = Sized(96, 96));

// A gold bar on its track, with a knob that the player drags.
Tarnvale::Slider& Slider(Object& parent, std::string name, Box box);

// A pale box that shows the chosen option beside an arrow. The list of options opens below it, over whatever follows,
// so its box needs a height.
Tarnvale::Dropdown& Dropdown(Object& parent, std::string name, Box box);

// A pale box to type into, which shows `hint` in faded ink while it is empty. A box taller than one line wraps the
// text from its top, and shrinks it to hold the most that may be typed.
Tarnvale::TextField& TextField(Object& parent, std::string name, Box box, Term hint = {}, int characterLimit = 0);

// The items of every drop-down's list.
void RegisterChoiceTemplates();

}  // namespace Tarnvale::Hollowmere::Kit
