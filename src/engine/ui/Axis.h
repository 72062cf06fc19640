/*
 * Picks the x or the y of a vector by axis, to read or to write, so that the same code can serve
 * both directions.
 */
#pragma once

#include "engine/base/Geometry.h"

namespace Tarnvale {

enum class Axis { Horizontal, Vertical };

constexpr float& Along(Axis axis, Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr float Along(Axis axis, const Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

}  // namespace Tarnvale
