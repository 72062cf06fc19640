#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Geometry.h"

namespace Tarnvale {

// A typeface. Its measures are fractions of the font size, so they do not depend on the window.
class Font {
public:
    struct Glyph {
        const Font* font = nullptr;
        char32_t code = 0;
        float advance = 0;
        float shift = 0;  // centres a narrow digit in the width that all digits share
        Rect ink;         // from the pen on the baseline; empty for a space
    };

    // How much of each pixel a glyph covers, cut down to its ink.
    struct Coverage {
        PixelSize size;
        std::vector<std::uint8_t> values;
    };

    // By the name of its file in assets/fonts, without the extension. No name means the first font there; so does
    // an unknown name, which is an error.
    static const Font& Named(std::string_view name);

    explicit Font(const std::string& file);
    ~Font();

    // A character that this font lacks comes from another font, or else is a question mark.
    const Glyph& GlyphFor(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const { return GlyphFor('H').ink.height; }

    Coverage Paint(char32_t code, int pixelSize) const;

private:
    struct Faces;

    bool Has(char32_t code) const;
    Glyph Measure(char32_t code) const;
    Glyph MeasureOrBorrow(char32_t code) const;

    std::unique_ptr<Faces> faces;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
    mutable std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace Tarnvale
