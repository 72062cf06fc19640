#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw/Polygon.h"
#include "engine/text/GlyphImage.h"

namespace Tarnvale {

// Finds room on shared sheets for glyphs at the sizes that the window shows. They are painted when first rendered.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* sheet = nullptr;
        Patch patch;  // its rectangle is in whole pixels from the pen
    };

    static constexpr float LargestSize = 256;

    static GlyphAtlas& Shared();
    ~GlyphAtlas();

    const Entry& Find(const GlyphImage& image);

    // Starts afresh when sizes of the past have piled up. Call it between frames: it ends all entries and sheets.
    void Tidy();

    // Changes whenever the entries have ended.
    int Generation() const { return generation; }

private:
    class Sheet;

    GlyphAtlas();

    std::vector<std::unique_ptr<Sheet>> sheets;
    std::map<GlyphImage, Entry> entries;
    int generation = 0;
};

}  // namespace Tarnvale
