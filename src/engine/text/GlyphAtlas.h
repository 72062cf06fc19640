#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "engine/draw/Polygon.h"
#include "engine/text/Font.h"

namespace Tarnvale {

// Finds room on shared sheets for glyphs at the sizes that the window shows. They are painted when first rendered.
class GlyphAtlas {
public:
    // Lengths are pixels.
    struct Key {
        const Font::Glyph* glyph = nullptr;
        float size = 0;
        float outline = 0;  // above 0, the glyph swollen by that much
        float offset = 0;   // how far the pen stands right of a whole pixel

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        const Texture* sheet = nullptr;
        Patch patch;  // its rectangle is in whole pixels from the pen
    };

    static constexpr float LargestSize = 256;

    static GlyphAtlas& Shared();
    ~GlyphAtlas();

    const Entry& Find(const Key& key);

    // Starts afresh when sizes of the past have piled up. Call it between frames: it ends all entries and sheets.
    void Tidy();

    // Changes whenever the entries have ended.
    int Generation() const { return generation; }

private:
    class Sheet;

    GlyphAtlas();

    std::vector<std::unique_ptr<Sheet>> sheets;
    std::map<Key, Entry> entries;
    int generation = 0;
};

}  // namespace Tarnvale
