#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Texts.h"

// What a button does when it is tapped while it cannot be used, so that it never seems broken.
namespace Tarnvale::Hollowmere::Kit {

// Its `Face` shakes its head, with a soft sound. Every coloured button does this already.
void ShakeWhenRefused(Tarnvale::Button& button);

// It also says why, in a bubble named "excuse" that stays for a moment. See `Bubble` for `tailX`.
Object& ExplainWhenRefused(Tarnvale::Button& button, Term reason, Box box, float tailX = 0);

}  // namespace Tarnvale::Hollowmere::Kit
