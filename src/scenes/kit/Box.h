#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::Kit {

// Where a piece goes in its parent. The default covers the parent.
struct Box {
    Anchor anchor = Anchor::Whole;
    Vec2 offset;
    Vec2 size;
};

// Measured from the parent's top left.
constexpr Box At(float x, float y, float width, float height) {
    return {Anchor::TopLeft, {x, y}, {width, height}};
}

// See `Object::Place`.
constexpr Box At(Anchor anchor, Vec2 offset, Vec2 size) {
    return {anchor, offset, size};
}

constexpr Box Inside(Edges margins) {
    return {Anchor::Whole, Vec2{margins.left - margins.right, margins.top - margins.bottom} * 0.5f,
            -Vec2{margins.left + margins.right, margins.top + margins.bottom}};
}

// In the middle of the parent, or wherever a row or column puts it.
constexpr Box Sized(float width, float height) {
    return {Anchor::Center, {}, {width, height}};
}

// The full width of a column.
constexpr Box Tall(float height) {
    return {Anchor::AlongMiddle, {}, {0, height}};
}

// An empty object.
inline Object& Group(Object& parent, std::string name, Box box = {}) {
    return parent.AddChild(std::move(name)).Place(box.anchor, box.offset, box.size);
}

}  // namespace Tarnvale::Hollowmere::Kit
