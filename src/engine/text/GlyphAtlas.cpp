#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Numbers.h"

namespace Tarnvale {
namespace {

constexpr int SheetSize = 1024;
constexpr std::size_t MostSheets = 4;

int Round(float value) {
    return Saturate(std::round(value));
}

Rect InkOf(const GlyphAtlas::Key& key) {
    const Rect& ink = key.glyph->ink;
    const Rect scaled{ink.x * key.size + key.offset, ink.y * key.size, ink.width * key.size, ink.height * key.size};
    return scaled.Inset(Edges::All(-key.outline));
}

// Whole pixels around the ink, with a clear border so that filtering never reaches a neighbour.
Rect BoxOf(const GlyphAtlas::Key& key) {
    const Rect ink = InkOf(key).Inset(Edges::All(-1.25f));
    const Vec2 corner{std::floor(ink.x), std::floor(ink.y)};
    return {corner.x, corner.y, std::ceil(ink.Right()) - corner.x, std::ceil(ink.Bottom()) - corner.y};
}

void Stamp(Font::Coverage& target, const Font::Coverage& ink, Vec2 center) {
    const int left = Round(center.x - static_cast<float>(ink.size.width) / 2);
    const int top = Round(center.y - static_cast<float>(ink.size.height) / 2);
    for (int y = std::max(0, -top); y < std::min(ink.size.height, target.size.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(ink.size.width, target.size.width - left); ++x) {
            std::uint8_t& value = target.values[(top + y) * target.size.width + left + x];
            value = std::max(value, ink.values[y * ink.size.width + x]);
        }
    }
}

Bitmap ReduceToWhite(const Font::Coverage& fine, int factor) {
    Bitmap bitmap{.size = {fine.size.width / factor, fine.size.height / factor}};
    for (int y = 0; y < fine.size.height; y += factor) {
        for (int x = 0; x < fine.size.width; x += factor) {
            int sum = 0;
            for (int i = 0; i < factor * factor; ++i) {
                sum += fine.values[(y + i / factor) * fine.size.width + x + i % factor];
            }
            bitmap.bytes.insert(bitmap.bytes.end(), 4, static_cast<std::uint8_t>(sum / (factor * factor)));
        }
    }
    return bitmap;
}

// Fonts paint in whole pixels only; painting larger and reducing gives fractions of sizes, outlines and places.
Bitmap PaintGlyph(const GlyphAtlas::Key& key) {
    const int factor = key.size < 48 ? 4 : 2;
    const auto scale = static_cast<float>(factor);
    const Rect box = BoxOf(key);
    const Vec2 center = (InkOf(key).Center() - box.TopLeft()) * scale;
    const auto paint = [&](float stroke) {
        return key.glyph->font->Paint(key.glyph->code, std::max(1, Round(key.size * scale)), Round(stroke * scale));
    };

    Font::Coverage fine{.size = {Round(box.width) * factor, Round(box.height) * factor}};
    fine.values.resize(fine.size.width * fine.size.height);
    Stamp(fine, paint(0), center);
    if (key.outline > 0) Stamp(fine, paint(key.outline), center);
    return ReduceToWhite(fine, factor);
}

}  // namespace

// Glyphs stand on shelves, each for glyphs of about one height.
class GlyphAtlas::Sheet final : public Texture {
public:
    // Answers where on the sheet the glyph will be, or none when the sheet is full.
    std::optional<Rect> Place(const Key& key, Vec2 size) {
        const float height = std::ceil(size.y / 8) * 8;
        auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Rect& used) {
            return used.height == height && used.width + size.x <= SheetSize;
        });
        if (shelf == shelves.end()) {
            const float top = shelves.empty() ? 0 : shelves.back().Bottom();
            if (top + height > SheetSize) return std::nullopt;
            shelf = shelves.insert(shelves.end(), {0, top, 0, height});
        }
        const Rect source{shelf->width, shelf->y, size.x, size.y};
        shelf->width += size.x;
        placed.push_back({key, source.TopLeft()});
        return source;
    }

    PixelSize Size() const override { return {SheetSize, SheetSize}; }
    int PieceCount() const override { return static_cast<int>(placed.size()); }
    bool IsDrawnReduced() const override { return false; }

    Piece Paint(int index) const override {
        const auto& [key, corner] = placed[index];
        return {Round(corner.x), Round(corner.y), PaintGlyph(key)};
    }

private:
    std::vector<Rect> shelves;
    std::vector<std::pair<Key, Vec2>> placed;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    const auto [found, isNew] = entries.try_emplace(key);
    Entry& entry = found->second;
    if (!isNew) return entry;

    const Rect box = BoxOf(key);
    std::optional<Rect> source = sheets.empty() ? std::nullopt : sheets.back()->Place(key, box.Size());
    if (!source) source = sheets.emplace_back(std::make_unique<Sheet>())->Place(key, box.Size());
    return entry = {sheets.back().get(), {box, source.value()}};
}

void GlyphAtlas::Tidy() {
    if (sheets.size() <= MostSheets) return;
    entries.clear();
    sheets.clear();
    ++generation;
}

}  // namespace Tarnvale
