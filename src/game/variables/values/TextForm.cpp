/*
 * Gives the text of truth values, single UTF-16 units and floating-point numbers. The numbers go
 * through the current NumberMarks, so their text can depend on what is set there.
 */
#include "game/variables/values/TextForm.h"

#include "engine/text/NumberMarks.h"

namespace PlumeAssets {

std::string TextForm(bool value) {
    return value ? "True" : "False";
}

// Encodes one unit as UTF-8 in one to three bytes. For 0x20AC the top four bits give 0xE2, the
// middle six 0x82 and the low six 0xAC.
std::string TextForm(char16_t value) {
    const auto byte = [](int bits) { return static_cast<char>(bits); };
    const auto sixBits = [&](int shift) { return byte(0x80 | (value >> shift & 0x3f)); };
    if (value < 0x80) return {byte(value)};
    if (value < 0x800) return {byte(0xc0 | value >> 6), sixBits(0)};
    return {byte(0xe0 | value >> 12), sixBits(6), sixBits(0)};
}

std::string TextForm(float value) {
    return Tarnvale::NumberMarks::Current().General(value);
}

std::string TextForm(double value) {
    return Tarnvale::NumberMarks::Current().General(value);
}

}  // namespace PlumeAssets
