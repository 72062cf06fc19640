#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/base/Geometry.h"

namespace Tarnvale {

// A rectangle to draw, and the pixels that are stretched over it.
struct Patch {
    Rect rect;
    Rect source;

    // What lies inside `bounds`, with the pixels that belong to it. Its `rect` is empty when nothing does.
    Patch Cropped(const Rect& bounds) const;
};

// A patch that can be turned and cut along straight lines.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 source;
    };

    explicit Polygon(const Patch& patch);

    std::span<const Corner> Corners() const { return {corners.data(), count}; }
    bool IsEmpty() const { return count < 3; }
    Rect Bounds() const;

    void Transform(const Affine& transform);

    // Keeps what lies on the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    void Crop(const Rect& bounds);

private:
    // Each cut adds one corner at most.
    std::array<Corner, 12> corners;
    std::size_t count = 4;
};

}  // namespace Tarnvale
