#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {
class FingerPointer;
}

namespace Tarnvale::Hollowmere::UI {

// The finger, drawn above all else.
FingerPointer& BuildFingerPointer(Object& parent);

}  // namespace Tarnvale::Hollowmere::UI
