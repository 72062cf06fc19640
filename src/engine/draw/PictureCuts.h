#pragma once

#include <vector>

#include "engine/assets/Picture.h"
#include "engine/draw/Polygon.h"

// The ways to cover a rectangle with a picture. `source` is the picture's pixels, coloured or grey.
namespace Tarnvale::PictureCuts {

// A part lands where it lies in its drawing.
Patch Stretched(const Picture& picture, const Rect& source, const Rect& rect);

// `wanted`, or less where the borders would not fit into `size`: all four shrink alike, so corners stay round.
float BorderScale(const Edges& slice, Vec2 size, float wanted);

// The borders keep their size times `borderScale`.
void AddSliced(std::vector<Patch>& patches, const Picture& picture, const Rect& source, const Rect& rect,
               float borderScale);

// Repeats at `tileSize`, moved left and up by `offset` tiles.
void AddTiled(std::vector<Patch>& patches, const Rect& source, const Rect& rect, Vec2 tileSize, Vec2 offset);

// The largest rectangle of that shape in the middle of `box`.
Rect Fitted(Vec2 shape, const Rect& box);

}  // namespace Tarnvale::PictureCuts
