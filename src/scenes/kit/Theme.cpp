/*
 * Makes text styles, with `Plain` as the base that `Loud` and `Prose` alter, so a change there
 * reaches all three.
 */
#include "scenes/kit/Theme.h"

#include <algorithm>

namespace Tarnvale::Hollowmere::Kit {

TextStyle Loud(float size, Color color, TextAlign align) {
    TextStyle style = Plain(size, color, align);
    style.font = "CherryBomb";
    // The outline grows with the text within limits: a size of 32 would give 3.68 and is raised to
    // 4, 40 gives 4.6, and 70 is held at 7.
    style.outline = std::clamp(size * 0.115f, 4.0f, 7.0f);
    style.outlineColor = Ink;
    return style;
}

TextStyle Plain(float size, Color color, TextAlign align) {
    return {.font = "Quicksand", .size = size, .minSize = SmallestText, .color = color, .align = align};
}

TextStyle Prose(float size, Color color, TextAlign align) {
    TextStyle style = Plain(size, color, align);
    style.wrap = true;
    return style;
}

// Takes any style and turns markup off, so that tags in the text show as they were written.
TextStyle Verbatim(TextStyle style) {
    style.richText = false;
    return style;
}

}  // namespace Tarnvale::Hollowmere::Kit
