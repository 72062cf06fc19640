#pragma once

// Plane geometry in canvas units: x grows to the right, y grows downwards, angles are degrees clockwise.
namespace Tarnvale {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const;
};

// A distance from each side of a rectangle, inwards.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    constexpr bool operator==(const Edges&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 TopLeft() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr bool Overlaps(const Rect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
    constexpr Rect Inset(Edges by) const {
        return {x + by.left, y + by.top, width - by.left - by.right, height - by.top - by.bottom};
    }
    constexpr bool operator==(const Rect&) const = default;

    Rect Intersection(const Rect& other) const;
};

// Carries points from one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    // `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                (*this)(inner.origin)};
    }

    // A space squashed to a line has no inverse.
    constexpr bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    Affine Inverse() const;

    // The smallest upright rectangle around the carried `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace Tarnvale
