#pragma once

#include <vector>

#include "engine/assets/Picture.h"
#include "engine/draw/Polygon.h"

// The ways to cover a rectangle with a picture. Each adds patches of `source`, the picture's pixels, to `patches`.
namespace Tarnvale::PictureCuts {

// A part lands where it lies in its drawing.
Patch Stretched(const Picture& picture, const Rect& source, const Rect& rect);

// The borders keep their size times `borderScale`. Where they would not fit, all four shrink alike.
void AddSliced(std::vector<Patch>& patches, const Picture& picture, const Rect& source, const Rect& rect,
               float borderScale);

// Repeats at `tileSize`, moved left and up by `offset` tiles.
void AddTiled(std::vector<Patch>& patches, const Rect& source, const Rect& rect, Vec2 tileSize, Vec2 offset);

// The largest rectangle of that shape in the middle of `box`.
Rect Fitted(Vec2 shape, const Rect& box);

}  // namespace Tarnvale::PictureCuts
