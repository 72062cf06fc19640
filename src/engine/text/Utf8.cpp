/*
 * Reads and writes single characters of UTF-8 text.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace Tarnvale::Utf8 {

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: none for ASCII, while a single one marks
    // a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not removed, so the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code <= 0x10ffff ? code : Replacement;
}

void Append(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    // For 0x20ac, three ones and the top bits 0x2 make 0xe2; the cast drops the higher bits.
    text += static_cast<char>(0xff00 >> length | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

}  // namespace Tarnvale::Utf8
