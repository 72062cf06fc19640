/*
 * Takes a text through parsing, layout and mesh, each kept in a cache and made again only when
 * needed. Setters that change the text, the style or the size call `Forget`, and the next query or
 * draw rebuilds what it asks for. The colours, the alpha and the number of visible characters go
 * in at drawing time, so changing them needs no new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace Tarnvale {

struct Text::Cache {
    std::optional<RichText> parsed;
    // The box that `layout` was made for; while it is empty, the next `LayoutIn` lays the text out
    // whatever box it is given.
    std::optional<Vec2> box;
    TextLayout layout;
    TextMesh mesh;
    std::optional<float> measuredWidth;
    Vec2 measure;

    // Leaves the old layout and mesh in place: with `box` empty, `LayoutIn` replaces the one and
    // invalidates the other before either is used.
    void Forget() {
        parsed.reset();
        box.reset();
        measuredWidth.reset();
    }

    const RichText& Parsed(const Text& owner) {
        if (!parsed) parsed = RichText::Parse(owner.text, owner.style.richText);
        return *parsed;
    }

    const TextLayout& LayoutIn(const Text& owner, Vec2 newBox) {
        if (box != newBox) {
            box = newBox;
            layout = TextLayout::Arrange(Parsed(owner), owner.style, newBox);
            mesh.Invalidate();
        }
        return layout;
    }
};

Text::Text(TextStyle style, std::string_view text) : text(text), cache(std::make_unique<Cache>()) {
    // Relies on the cache made in the initializer list, since `SetStyle` ends by calling `Forget`
    // on it.
    SetStyle(std::move(style));
}

// Defined here because the `unique_ptr` needs the complete `Cache` to delete it.
Text::~Text() = default;

void Text::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    cache->Forget();
}

std::string Text::ShownText() const {
    return cache->Parsed(*this).Plain();
}

int Text::CharacterCount() const {
    return static_cast<int>(cache->Parsed(*this).characters.size());
}

void Text::SetStyle(TextStyle newStyle) {
    style = std::move(newStyle);
    color = style.color;
    cache->Forget();
}

TextStyle Text::Style() const {
    TextStyle current = style;
    // `color` can be changed directly, without `style` hearing of it, so the copy takes the
    // current one.
    current.color = color;
    return current;
}

void Text::SetFontSize(float size) {
    // The negated test turns away NaN as well as zero and negative sizes.
    if (size == style.size || !(size > 0)) return;
    // Needs the old size, so it comes before the next line: an outline of 2 at size 20 becomes 3
    // at size 30.
    style.outline *= size / style.size;
    style.size = size;
    cache->Forget();
}

bool Text::Overflows() {
    return cache->LayoutIn(*this, GetObject().Size()).overflows;
}

Rect Text::InkRect() {
    const TextLayout& layout = cache->LayoutIn(*this, GetObject().Size());
    // The bounds start inside out, so the first rectangle sets all four, and `left` stays above
    // `right` if none is taken.
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    const auto take = [&](const Rect& rect) {
        left = std::min(left, rect.x);
        top = std::min(top, rect.y);
        right = std::max(right, rect.Right());
        bottom = std::max(bottom, rect.Bottom());
    };
    for (const TextLayout::Letter& letter : layout.letters) {
        // Stopping here relies on the letters standing in rising order of `index`; the pictures
        // below are tested one by one instead.
        if (letter.index >= visibleCharacters) break;
        const Rect& ink = letter.glyph->ink;
        // Glyph ink is measured in font sizes, so an `ink.x` of 0.1 at size 40 starts 4 units
        // right of the pen.
        take({letter.pen.x + ink.x * layout.size, letter.pen.y + ink.y * layout.size, ink.width * layout.size,
              ink.height * layout.size});
    }
    for (const TextLayout::InlinePicture& picture : layout.pictures) {
        if (picture.index < visibleCharacters) take(picture.rect);
    }
    return left <= right ? Rect{left, top, right - left, bottom - top} : Rect{};
}

void Text::Draw(DrawList& list, const Placement& placement) {
    // A text scrolled out of sight is not even laid out. The margin is for letters that stick out of their box.
    const Rect reach = Rect{0, 0, placement.size.x, placement.size.y}.Inset(Edges::All(-4 * style.size));
    if (text.empty() || !placement.toCanvas.Bounds(reach).Overlaps(list.Clip())) return;
    const TextLayout& layout = cache->LayoutIn(*this, placement.size);
    cache->mesh.Draw(list, placement.toCanvas, layout, {color, style.outlineColor, placement.alpha, visibleCharacters});
}

Vec2 Text::PreferredSize(float availableWidth) {
    // Without wrapping, every width shares the key 0, so a change of available width does not
    // measure again.
    const float width = style.wrap ? availableWidth : 0;
    if (cache->measuredWidth != width) {
        cache->measuredWidth = width;
        cache->measure = TextLayout::Measure(cache->Parsed(*this), style, width);
    }
    return cache->measure;
}

}  // namespace Tarnvale
