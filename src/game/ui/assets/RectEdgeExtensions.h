#pragma once

namespace Tarnvale {
class Object;
}

// Each moves one edge of a rectangle to that distance, inwards, from its anchor. The other three stay.
namespace Tarnvale::Hollowmere::UI::RectEdgeExtensions {

void SetLeft(Object& rect, float left);
void SetRight(Object& rect, float right);
void SetTop(Object& rect, float top);
void SetBottom(Object& rect, float bottom);

}  // namespace Tarnvale::Hollowmere::UI::RectEdgeExtensions
