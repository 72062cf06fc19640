#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/assets/Texture.h"

namespace Tarnvale {
class ClearRuns;
}

// Fills triangles into a bitmap on the processor, as a graphics device would.
namespace Tarnvale::Raster {

// Whole pixels of a target, from its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool operator==(const PixelRect&) const = default;
};

// `x` and `y` in the target's pixels; `u` and `v` from 0 to 1 across the texture.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
};

// Premultiplied red, green, blue and alpha: the bytes of one pixel, read as a number on this processor.
using Pixel = std::uint32_t;

// Of the colour bytes of a pixel in a bitmap, alpha always last. A picture that a desktop shows as it stands may take
// blue first.
enum class Order { RedFirst, BlueFirst };

// Pixels to draw into: a bitmap's, or those of a part of a window's surface, `pitch` pixels from one row to the next.
struct Target {
    Pixel* pixels = nullptr;
    int pitch = 0;
    PixelSize size;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

inline Target TargetOf(Bitmap& bitmap) {
    return {reinterpret_cast<Pixel*>(bitmap.bytes.data()), bitmap.size.width, bitmap.size};
}

// Covers the pixels whose centres lie inside the convex polygon of three or four corners, and inside `clip`, with
// `texture` filtered between its four nearest pixels and multiplied by `color`, or with `color` alone where there is no
// texture. The texture lies flat across the polygon, as the first three corners place it, or three others where those
// are spread much less widely. What it covers shows through by one less its alpha. A pixel centre on an edge belongs
// to the polygon right of it or below it, so that polygons that share an edge fill each pixel once. `clear`, where
// given, says where `texture` is clear, and the pixels there are then not read.
void Fill(const Target& target, const PixelRect& clip, std::span<const Vertex> corners, const Bitmap* texture,
          Pixel color, const ClearRuns* clear = nullptr);

inline void Fill(Bitmap& target, const PixelRect& clip, std::span<const Vertex> corners, const Bitmap* texture,
                 Pixel color, const ClearRuns* clear = nullptr) {
    Fill(TargetOf(target), clip, corners, texture, color, clear);
}

template <std::size_t Count>
void Fill(Bitmap& target, const PixelRect& clip, const Vertex (&corners)[Count], const Bitmap* texture, Pixel color,
          const ClearRuns* clear = nullptr) {
    Fill(TargetOf(target), clip, std::span<const Vertex>(corners), texture, color, clear);
}

// The colour as a pixel of this processor.
Pixel PixelOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);

}  // namespace Tarnvale::Raster
