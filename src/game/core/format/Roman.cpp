/*
 * Converts between whole numbers and Roman numerals, both ways from one table of values: writing
 * walks it from the largest value down, reading looks up one letter at a time.
 */
#include "game/core/format/Roman.h"

#include <stdexcept>

namespace Tarnvale::Hollowmere::Roman {
namespace {

struct Numeral {
    int value;
    std::string_view letters;
};

// Must stay in descending order, with pairs such as CM as entries of their own: 9 has to meet IX
// before V.
constexpr Numeral Numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                                {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

int ValueOf(char letter) {
    const std::string wanted{letter};
    for (const auto& [value, letters] : Numerals) {
        if (letters == wanted) return value;
    }
    throw std::invalid_argument(wanted + " is not a Roman numeral");
}

}  // namespace

std::string To(int number) {
    std::string text;
    for (const auto& [value, letters] : Numerals) {
        // For 14, X leaves 4, which skips IX and V and takes IV: "XIV".
        for (; number >= value; number -= value) text += letters;
    }
    return text;
}

int From(std::string_view text) {
    int total = 0;
    int previous = 0;
    for (const char letter : text) {
        const int value = ValueOf(letter);
        // A smaller letter before a larger one was already added, so it is taken off twice: "IX"
        // gives 1, then 10 - 2 = 8, in total 9.
        total += value > previous ? value - 2 * previous : value;
        previous = value;
    }
    return total;
}

}  // namespace Tarnvale::Hollowmere::Roman
