#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace Tarnvale {

// Something the player did since the last frame.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Text, Erase };

    Kind kind;
    Vec2 position;     // of the pointer, on the canvas
    float wheel = 0;   // notches; positive scrolls towards the top
    std::string text;  // typed, as UTF-8
};

}  // namespace Tarnvale
