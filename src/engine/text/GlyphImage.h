#pragma once

#include <compare>

#include "engine/text/Font.h"

namespace Tarnvale {

// One way to paint a glyph. Lengths are pixels.
struct GlyphImage {
    const Font::Glyph* glyph = nullptr;
    float size = 0;
    float outline = 0;  // the glyph is swollen by this much, with round corners
    float offset = 0;   // how far the pen stands right of a whole pixel

    auto operator<=>(const GlyphImage&) const = default;

    // Whole pixels from the pen, with a clear border so that filtering never reaches a neighbour.
    Rect Box() const;

    // The box's pixels, in white.
    Bitmap Paint() const;
};

}  // namespace Tarnvale
