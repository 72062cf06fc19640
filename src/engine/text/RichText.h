#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/base/Color.h"

namespace Tarnvale {

// UTF-8 text with its tags taken out. The tags are
//   <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red>, up to </color>; they nest
//   <sprite=Icons/coin>, a picture that stands in the line like one character
// Anything else in angle brackets is ordinary text.
struct RichText {
    struct Character {
        char32_t code = 0;  // 0 for a picture
        std::optional<Color> color;
        Sprite sprite;
    };

    std::vector<Character> characters;

    static RichText Parse(std::string_view text, bool readTags = true);

    // The characters alone, as UTF-8.
    std::string Plain() const;
};

}  // namespace Tarnvale
