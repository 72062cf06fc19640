#pragma once

#include <array>

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere::Sandbox {

// A turn in space, of which a flat canvas uses the part about the axis that points out of the screen.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

// A finger that can be shown anywhere on the screen, turned any way. Nothing in the game calls it yet.
class FingerDragView : public ComponentSingleton<FingerDragView> {
public:
    Link<Object> rectTransform;

    static void SetActive(bool isActive);
    // Whether its object is switched on itself.
    static bool IsActive();
    // A point on the canvas, then its depth, which a flat canvas leaves out.
    static void SetPositionAndRotation(std::array<float, 3> position, Quaternion rotation);
};

}  // namespace Tarnvale::Hollowmere::Sandbox
