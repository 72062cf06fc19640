/*
 * Splits tagged UTF-8 text into characters with their colours and pictures. Parse tries a tag at
 * each position and otherwise takes one character; the parser's stack of open colours decides the
 * colour of what follows.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/text/Utf8.h"

namespace Tarnvale {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},  {"green", 0x00c000},   {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"orange", 0xff8000}, {"cyan", 0x00ffff}, {"magenta", 0xff00ff},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;

    const std::string_view digits = text.substr(1);
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    // Refuses digits that are not hexadecimal. A number too long for the value still ends here,
    // and the length checks below refuse it.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(value);
    // "#FF000080" splits into the colour FF0000 and the alpha 0x80 / 255, about 0.5.
    if (digits.size() == 8) return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
    return std::nullopt;
}

class Parser {
public:
    RichText result;

    void TakeCharacter(std::string_view& text) {
        result.characters.push_back(
            {.code = Utf8::TakeFirst(text), .color = colors.empty() ? std::nullopt : std::optional(colors.back())});
    }

    // Consumes the text only if the tag is understood. Otherwise the caller takes the '<' as a
    // character and goes on behind it, so "a < b" stays whole.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Apply(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = ParseColor(value);
            if (color) colors.push_back(*color);
            // An unknown colour leaves the tag in the text, and its "</color>" then closes
            // whichever colour was open before.
            return color.has_value();
        }
        if (tag.starts_with("sprite=")) {
            // A sprite that does not load adds nothing, but its tag is still taken out.
            if (const Sprite sprite = Sprite::Load(value)) result.characters.push_back({.sprite = sprite});
            return true;
        }
        if (tag != "/color") return false;
        // A closing tag with no open colour vanishes without effect.
        if (!colors.empty()) colors.pop_back();
        return true;
    }

    std::vector<Color> colors;
};

}  // namespace

RichText RichText::Parse(std::string_view text, bool readTags) {
    Parser parser;
    parser.result.characters.reserve(text.size());
    while (!text.empty()) {
        if (!readTags || !parser.TakeTag(text)) parser.TakeCharacter(text);
    }
    // A member of a local variable is not moved by itself on return.
    return std::move(parser.result);
}

std::string RichText::Plain() const {
    std::string plain;
    for (const Character& character : characters) {
        if (!character.sprite) Utf8::Append(plain, character.code);
    }
    return plain;
}

}  // namespace Tarnvale
