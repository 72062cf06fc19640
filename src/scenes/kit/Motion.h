#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::Kit {

// Plays the tween that `make` answers each time the object is shown, until it is hidden. These are for looks alone:
// nothing of the game may wait for them.
void WhenShown(Object& object, std::function<Tween()> make);

void PopIn(Object& object, float delay = 0);
void FadeIn(Object& object, float seconds = 0.15f);

// For as long as the object is shown.
void Pulse(Object& object, float scale = 1.06f);
void Bob(Object& object, float distance = 12);
void Spin(Object& object, float secondsPerTurn);

}  // namespace Tarnvale::Hollowmere::Kit
