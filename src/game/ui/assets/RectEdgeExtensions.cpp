/*
 * Moves one edge of a rectangle by turning its position and size into four edge distances,
 * changing one and turning them back.
 */
#include "game/ui/assets/RectEdgeExtensions.h"

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI::RectEdgeExtensions {
namespace {

void SetEdge(Object& rect, float Edges::*edge, float distance) {
    const Vec2 start = rect.position - rect.size * rect.pivot;
    const Vec2 end = start + rect.size;
    // The far edges are negated to count inwards. With x from 10 to 110, left is 10 and right is
    // -110; setting left to 30 gives a width of -(30 - 110) = 80.
    Edges edges{start.x, start.y, -end.x, -end.y};
    edges.*edge = distance;
    rect.size = -Vec2{edges.left + edges.right, edges.top + edges.bottom};
    rect.position = Vec2{edges.left, edges.top} + rect.size * rect.pivot;
}

}  // namespace

void SetLeft(Object& rect, float left) {
    SetEdge(rect, &Edges::left, left);
}

void SetRight(Object& rect, float right) {
    SetEdge(rect, &Edges::right, right);
}

void SetTop(Object& rect, float top) {
    SetEdge(rect, &Edges::top, top);
}

void SetBottom(Object& rect, float bottom) {
    SetEdge(rect, &Edges::bottom, bottom);
}

}  // namespace Tarnvale::Hollowmere::UI::RectEdgeExtensions
