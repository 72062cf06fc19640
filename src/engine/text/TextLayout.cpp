/*
 * Breaks a text into lines, shrinks it if the style allows, and gives each inked letter and
 * picture its place in the box. The characters first become cells measured in font sizes, so one
 * list of cells serves every size that is tried. A Block breaks those cells into lines at one
 * size, and the search for a size builds Blocks until it settles on one. Arrange then walks the
 * lines of that Block from top to bottom, while Measure stops at its extent.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarnvale {
namespace {

// In font sizes.
constexpr float PictureHeight = 1.1f;
// Left free on both sides of a picture, so it counts twice in the advance.
constexpr float PictureMargin = 0.05f;

// In units: a box made to a text's measure must hold it in spite of rounding.
constexpr float Tolerance = 0.05f;
// No width exceeds it, so only a newline ends a line.
constexpr float Unbounded = std::numeric_limits<float>::infinity();

// One character as it stands in a line, in font sizes.
struct Cell {
    char32_t code = 0;
    const Font::Glyph* glyph = nullptr;  // none for a picture
    float advance = 0;
    float kerning = 0;  // against the cell before it
};

// A run of cells from `begin` up to but not including `end`. The width is in font sizes and leaves
// out the outline.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool splitsWord = false;
};

// Gives exactly one cell per character, newlines included, so an index means the same in both
// lists.
std::vector<Cell> CellsOf(const RichText& text, const Font& font) {
    std::vector<Cell> cells;
    cells.reserve(text.characters.size());
    const Font::Glyph* previous = nullptr;
    for (const auto& [code, color, sprite] : text.characters) {
        if (sprite) {
            // The height is fixed and the width follows the sprite's shape: one of 64 by 32
            // advances 1.1 * 2 + 0.1 = 2.3 font sizes.
            cells.push_back({.advance = PictureHeight * sprite->size.x / sprite->size.y + 2 * PictureMargin});
        } else {
            const Font::Glyph& glyph = font.GlyphFor(code);
            const bool isPair = previous && previous->font == glyph.font;
            cells.push_back(
                {code, &glyph, glyph.advance, isPair ? glyph.font->Kerning(previous->code, glyph.code) : 0});
        }
        // Null after a picture, so the letter that follows it gets no kerning.
        previous = cells.back().glyph;
    }
    return cells;
}

// A text's lines at one font size.
class Block {
public:
    Block(const std::vector<Cell>& cells, const TextStyle& style, float size, float boxWidth)
        : size(size), outline(style.outline * size / style.size), lineHeight(style.lineSpacing * size) {
        // The room is in font sizes, like the cells. A box of 400 at size 40 with an outline of 2
        // leaves (400.05 - 4) / 40, about 9.9.
        const float room = style.wrap && boxWidth > 0 ? (boxWidth + Tolerance - 2 * outline) / size : Unbounded;
        // Running up to and including the cell count gives a text that ends in a newline its empty
        // last line.
        for (std::size_t begin = 0; begin <= cells.size();) {
            const Line& line = lines.emplace_back(LineFrom(cells, begin, room));
            // A line that ends at a space or newline swallows it. One that splits a word has
            // nothing to skip, and the next line takes up the very cell that did not fit.
            begin = line.splitsWord ? line.end : line.end + 1;
        }
    }

    float WidthOf(const Line& line) const { return line.width * size + 2 * outline; }
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }

    float Width() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, WidthOf(line));
        return width;
    }

    // The air above the first line and below the last need not fit.
    bool Fits(Vec2 box) const {
        // With size 40 and line height 52, two lines need 104 - 12 = 92 units. A split word counts
        // as not fitting, so that shrinking goes on until the words are whole.
        return Width() <= box.x + Tolerance && Height() - std::max(0.0f, lineHeight - size) <= box.y + Tolerance &&
               std::none_of(lines.begin(), lines.end(), [](const Line& line) { return line.splitsWord; });
    }

    float size;
    float outline;
    float lineHeight;
    std::vector<Line> lines;

private:
    // Takes cells until a newline, the end or the room stops it. The first cell is taken however
    // wide it is, so every split line moves forward and the constructor's loop ends.
    static Line LineFrom(const std::vector<Cell>& cells, std::size_t begin, float room) {
        Line line{begin, begin};
        std::optional<Line> upToSpace;
        for (; line.end < cells.size() && cells[line.end].code != '\n'; ++line.end) {
            const Cell& cell = cells[line.end];
            const bool isFirst = line.end == begin;
            const float width = line.width + cell.advance + (isFirst ? 0 : cell.kerning);
            // Noted before the space is added, so neither `end` nor the width includes it. It also
            // comes before the test for room, so a space that does not fit can itself be the
            // break.
            if (cell.code == ' ' && !isFirst) upToSpace = line;
            // With room for 3 and advances of 1, "ab cd" breaks after "ab", while "abcd" is split
            // into "abc" and "d".
            if (width > room && !isFirst) return upToSpace.value_or(Line{begin, line.end, line.width, true});
            line.width = width;
        }
        return line;
    }
};

// Shrinks to whole sizes only, which keeps down the number of sizes in the glyph atlas.
Block LargestThatFits(const std::vector<Cell>& cells, const TextStyle& style, Vec2 box) {
    Block best(cells, style, style.size, box.x);
    if (style.minSize <= 0 || style.minSize >= style.size || best.Fits(box)) return best;

    // The smallest size stands even if the text does not fit there; Arrange then reports the
    // overflow.
    best = Block(cells, style, style.minSize, box.x);
    // Halves the gap between `best` and `tooLarge`: from 20 and 40 it tries 30, then 35 or 25.
    // Rounding the full size up keeps the whole size just below it in the search, such as 40 for
    // 40.5.
    for (float tooLarge = std::ceil(style.size); tooLarge - std::floor(best.size) > 1;) {
        Block middle(cells, style, std::floor((std::floor(best.size) + tooLarge) / 2), box.x);
        if (middle.Fits(box)) {
            best = std::move(middle);
        } else {
            tooLarge = middle.size;
        }
    }
    return best;
}

float LeftOf(TextAlign align, float spare) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
}

float TopOf(TextVerticalAlign align, float spare) {
    return align == TextVerticalAlign::Top ? 0 : align == TextVerticalAlign::Middle ? spare / 2 : spare;
}

// `pen` is where the line starts, half way up its capitals.
void PlaceLine(TextLayout& layout, const RichText& text, const std::vector<Cell>& cells, const Line& line, Vec2 pen,
               float capHeight) {
    const float size = layout.size;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Cell& cell = cells[i];
        const RichText::Character& character = text.characters[i];
        // The first cell of a line drops its kerning, just as LineFrom did when it measured the
        // width.
        if (i > line.begin) pen.x += cell.kerning * size;
        if (!cell.glyph) {
            const Rect rect{pen.x + PictureMargin * size, pen.y - PictureHeight * size / 2,
                            (cell.advance - 2 * PictureMargin) * size, PictureHeight * size};
            // The index counts the text's characters and rises through the layout, which
            // TextMesh::AddLetters relies on to stop early.
            layout.pictures.push_back({static_cast<int>(i), character.sprite, rect});
        } else if (!cell.glyph->ink.IsEmpty()) {
            // Half the capital height below the middle is the baseline, as y grows downwards.
            const Vec2 onBaseline = pen + Vec2{cell.glyph->shift, capHeight / 2} * size;
            layout.letters.push_back({static_cast<int>(i), cell.glyph, onBaseline, character.color});
        }
        pen.x += cell.advance * size;
    }
}

}  // namespace

TextLayout TextLayout::Arrange(const RichText& text, const TextStyle& style, Vec2 box) {
    // Written so that a NaN size is caught too. The empty layout has size 0, which TextMesh::Draw
    // takes as nothing to draw.
    if (text.characters.empty() || !(style.size > 0)) return {};
    const Font& font = Font::Named(style.font);
    const std::vector<Cell> cells = CellsOf(text, font);
    const Block block = LargestThatFits(cells, style, box);

    TextLayout layout{.size = block.size, .outline = block.outline, .overflows = !block.Fits(box)};
    layout.letters.reserve(cells.size());
    float middle = TopOf(style.verticalAlign, box.y - block.Height()) + block.lineHeight / 2;
    for (const Line& line : block.lines) {
        // WidthOf counts the outline on both sides, so the pen starts one outline further in.
        const float left = LeftOf(style.align, box.x - block.WidthOf(line)) + block.outline;
        PlaceLine(layout, text, cells, line, {left, middle}, font.CapHeight());
        middle += block.lineHeight;
    }
    return layout;
}

Vec2 TextLayout::Measure(const RichText& text, const TextStyle& style, float width) {
    if (text.characters.empty() || !(style.size > 0)) return {};
    const Block block(CellsOf(text, Font::Named(style.font)), style, style.size, width);
    return {block.Width(), block.Height()};
}

}  // namespace Tarnvale
