#pragma once

#include <cstdint>

#include "engine/draw/LevelRows.h"

// Rows along which the texture's position also moves down or up, as those of a turned picture do, wholly on the
// texture: each pixel filters between rows of its own, and the processor's vector unit still takes several at once,
// with the same sums as one at a time.
namespace Tarnvale::Raster {

// A texture's pixels, `width` to a row.
struct TexturePixels {
    const Pixel* pixels;
    int width;
};

// Shades as many pixels from `pixel` on as it takes at once, starting at `u`, `v` on the texture and moving by
// `uStep`, `vStep`, and leaves `pixel`, `u` and `v` at those left over. Where the processor cannot, it shades none.
void ShadeTurnedInFours(Pixel*& pixel, Pixel* end, const TexturePixels& texture, std::int64_t& u, std::int64_t& v,
                        std::int64_t uStep, std::int64_t vStep, Pixel tint);

}  // namespace Tarnvale::Raster
