#pragma once

#include <cstdint>

#include "engine/draw/Raster.h"

// Most of the rasteriser's time goes to level rows wholly on a texture, which keep to the same two rows of it, as an
// upright picture's do: there the processor's vector unit takes several pixels at once, with the same sums as one at a
// time.
namespace Tarnvale::Raster {

// Texture positions are whole numbers with this many bits of fraction, of which filtering weighs by the top eight.
constexpr int FractionBits = 16;
// Positions move along a row with this many more, so that steps add up exactly.
constexpr int ExtraBits = 16;
// Such a position, shifted right this far, is the texture's column or row that it falls in.
constexpr int PixelShift = FractionBits + ExtraBits;

// The two rows of the texture that a row filters between, and how far down it lies, from 0 to 255.
struct TextureRows {
    const Pixel* top;
    const Pixel* bottom;
    std::uint32_t down;
};

// Each shades as many pixels from `pixel` on as it takes at once, starting at `u` on the texture and moving by `uStep`,
// and leaves `pixel` and `u` at those left over. Where the processor cannot, they shade none.
void ShadeInFours(Pixel*& pixel, Pixel* end, const TextureRows& rows, std::int64_t& u, std::int64_t uStep, Pixel tint);
void ShadeInPairs(Pixel*& pixel, Pixel* end, const TextureRows& rows, std::int64_t& u, std::int64_t uStep, Pixel tint);

}  // namespace Tarnvale::Raster
