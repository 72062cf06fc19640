#pragma once

#include <string>

#include "engine/base/Color.h"

namespace Tarnvale {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// How a text looks and how it is set in its box. Lengths are canvas units.
struct TextStyle {
    std::string font;  // see Font::Named
    float size = 40;
    float minSize = 0;  // a text too large for its box shrinks down to this; 0 never shrinks
    Color color;
    float outline = 0;  // how far it reaches beyond the letters; it shrinks with them
    Color outlineColor = Colors::Black;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    float lineSpacing = 1.3f;  // from baseline to baseline, in sizes
    bool richText = true;      // see RichText.h; off for whatever the player types

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Tarnvale
