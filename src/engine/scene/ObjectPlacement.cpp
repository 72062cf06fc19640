/*
 * Works out where rectangles lie. An anchor, an offset and a size become a position for the pivot,
 * and transforms lead from an object's own space through each parent to the canvas. Sizes and
 * transforms are computed from the chain of parents at each call.
 */
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"

namespace Tarnvale {

Object& Object::Place(Anchor anchor, Vec2 offset, Vec2 size) {
    const Vec2 matchingPoint = Lerp(anchor.min, anchor.max, 0.5f);
    this->anchor = anchor;
    this->size = size;
    // With the matching point at (0, 0), a centred pivot, offset (10, 10) and size (100, 40), the
    // position is (60, 30).
    position = offset + (pivot - matchingPoint) * size;
    return *this;
}

Object& Object::Fill(Edges margins) {
    return Place(Anchor::Whole, Vec2{margins.left - margins.right, margins.top - margins.bottom} * 0.5f,
                 -Vec2{margins.left + margins.right, margins.top + margins.bottom});
}

Object& Object::SetPivot(Vec2 pivot) {
    // Only `size` needs making up for; the part that the anchor spans follows the pivot in
    // `ToParent`.
    position += (pivot - this->pivot) * size;
    this->pivot = pivot;
    return *this;
}

Vec2 Object::Size() const {
    return SizeWithin(parent ? parent->Size() : CanvasSize);
}

Affine Object::ToParent(Vec2 parentSize) const {
    const Vec2 fastening = parentSize * (anchor.min + (anchor.max - anchor.min) * pivot);
    const Vec2 turnedScale{turn == 0 ? scale.x : scale.x * std::cos(Radians(turn)),
                           tilt == 0 ? scale.y : scale.y * std::cos(Radians(tilt))};
    Affine toParent = Affine::From(fastening + position, rotation, turnedScale);
    // Until here the origin is where the pivot lands. The top left lies -pivot * size from it, and
    // becomes the new origin.
    toParent.origin = toParent(-pivot * SizeWithin(parentSize));
    return toParent;
}

Affine Object::ToCanvas() const {
    return parent ? parent->ToCanvas() * ToParent(parent->Size()) : ToParent(CanvasSize);
}

Rect Object::CanvasRect() const {
    const Vec2 own = Size();
    return ToCanvas().Bounds({0, 0, own.x, own.y});
}

}  // namespace Tarnvale
