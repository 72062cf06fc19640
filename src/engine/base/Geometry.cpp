/*
 * Works out the rectangle and transform operations that need the maths library. A transform is
 * held as the images of the two unit axes plus an origin, so these functions build or measure
 * those columns directly.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"

namespace Tarnvale {

float Vec2::Length() const {
    return std::hypot(x, y);
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Rectangles that do not meet get a width or height of 0 instead of a negative one.
    return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
            std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    // A flat transform gives the identity, which avoids dividing by zero below.
    if (IsFlat()) return {};
    const float factor = 1 / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // Carries the old origin while the inverse still has a zero origin, so only its axes act here.
    inverse.origin = -inverse(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    // Absolute values add up both sides' reach: turned by 90 degrees, a 4 by 2 rectangle is 2 wide
    // and 4 high.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

}  // namespace Tarnvale
