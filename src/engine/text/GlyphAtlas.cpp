/*
 * Gives each glyph image a place on a sheet and remembers it, so the same image is placed once
 * until Tidy. Find only reserves the room; the pixels are made when a sheet's Paint is asked for
 * that piece. Entries point into the sheets, so Tidy ends both together and raises the generation,
 * by which holders of old entries can tell.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

constexpr int SheetSize = 1024;
constexpr std::size_t MostSheets = 4;

}  // namespace

// Glyphs stand on shelves, each for glyphs of about one height.
class GlyphAtlas::Sheet final : public Texture {
public:
    // Answers where on the sheet the glyph will be, or none when the sheet is full.
    std::optional<Rect> Place(const GlyphImage& image, Vec2 size) {
        // Heights are rounded up to a multiple of 8: glyphs 18 and 23 high both stand on a shelf
        // of 24.
        const float height = std::ceil(size.y / 8) * 8;
        auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Rect& used) {
            // A shelf's width is the part already used, and so also where its next glyph begins.
            return used.height == height && used.width + size.x <= SheetSize;
        });
        if (shelf == shelves.end()) {
            const float top = shelves.empty() ? 0 : shelves.back().Bottom();
            if (top + height > SheetSize) return std::nullopt;
            shelf = shelves.insert(shelves.end(), {0, top, 0, height});
        }
        const Rect source{shelf->width, shelf->y, size.x, size.y};
        shelf->width += size.x;
        placed.push_back({image, source.TopLeft()});
        return source;
    }

    PixelSize Size() const override { return {SheetSize, SheetSize}; }
    int PieceCount() const override { return static_cast<int>(placed.size()); }
    bool IsDrawnReduced() const override { return false; }

    Piece Paint(int index) const override {
        const auto& [image, corner] = placed[index];
        return {Saturate(corner.x), Saturate(corner.y), image.Paint()};
    }

private:
    std::vector<Rect> shelves;
    std::vector<std::pair<GlyphImage, Vec2>> placed;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphImage& image) {
    const auto [found, isNew] = entries.try_emplace(image);
    Entry& entry = found->second;
    if (!isNew) return entry;

    const Rect box = image.Box();
    // Only the newest sheet is tried; gaps left on older ones stay unused.
    std::optional<Rect> source = sheets.empty() ? std::nullopt : sheets.back()->Place(image, box.Size());
    if (!source) source = sheets.emplace_back(std::make_unique<Sheet>())->Place(image, box.Size());
    return entry = {sheets.back().get(), {box, source.value()}};
}

void GlyphAtlas::Tidy() {
    // The fifth sheet is what triggers the clearing.
    if (sheets.size() <= MostSheets) return;
    entries.clear();
    sheets.clear();
    ++generation;
}

}  // namespace Tarnvale
