#pragma once

#include <vector>

#include "engine/draw/DrawList.h"

// What tests ask of a draw list.
namespace Tarnvale::DrawnQuads {

// In the order in which they are rasterised.
std::vector<DrawList::Quad> All(const DrawList& list);

Rect Bounds(const DrawList& list);
float Area(const DrawList& list);

}  // namespace Tarnvale::DrawnQuads
