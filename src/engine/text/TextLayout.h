#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Tarnvale {

// Where each character of a text stands in its box, in units from the box's top left.
struct TextLayout {
    struct Letter {
        int index = 0;  // among the text's characters
        const Font::Glyph* glyph = nullptr;
        Vec2 pen;
        std::optional<Color> color;
    };

    struct InlinePicture {
        int index = 0;
        Sprite sprite;
        Rect rect;
    };

    std::vector<Letter> letters;  // those with ink
    std::vector<InlinePicture> pictures;
    float size = 0;  // after shrinking
    float outline = 0;
    bool overflows = false;

    static TextLayout Arrange(const RichText& text, const TextStyle& style, Vec2 box);

    // The box that the text fills at its full size. A text that wraps does so at `width`, if that is above 0.
    static Vec2 Measure(const RichText& text, const TextStyle& style, float width);
};

}  // namespace Tarnvale
