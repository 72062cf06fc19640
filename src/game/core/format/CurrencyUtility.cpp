/*
 * Writes an amount in short form, chosen by its size: up to two decimals below 1000, grouped
 * digits up to 999999, and beyond that a small number with a suffix. In the last form both parts
 * come from one exponent, so that the suffix names the same power of 1000 that the number was
 * divided by.
 */
#include "game/core/format/CurrencyUtility.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/text/NumberMarks.h"

namespace Tarnvale::Hollowmere::CurrencyUtility {
namespace {

// The index is the power of 1000; from index 5 on, two letters take over.
constexpr std::array annotations{"", "K", "M", "B", "T"};
constexpr int LettersInAlphabet = 26;

// Rounds the number as it reads at 15 digits, halves upwards: 1.005 is held as 1.00499..., yet shows as 1.01.
int RoundAsRead(double value) {
    const std::string digits = fmt::format("{:.15g}", value);
    // Puts the parsed digits back into `value`: 1.005 * 100 is held just below 100.5, reads as
    // 100.5 and so rounds to 101.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return Saturate(std::round(value));
}

std::string WithUpToTwoDecimals(double value) {
    return NumberMarks::Current().General(RoundAsRead(value * 100) / 100.0);
}

}  // namespace

std::string ToAnnotated(double value) {
    // Negative amounts end here too and show as "0".
    if (value < 0.5) return "0";
    if (value < 1000) return WithUpToTwoDecimals(value);
    if (value <= 999999) return NumberMarks::Current().Grouped(std::to_string(RoundAsRead(value)));
    // NaN fails each comparison above and infinity is past them, so both arrive here and are kept
    // from the logarithm.
    if (!std::isfinite(value)) return NumberMarks::Current().General(value);

    // 1234567 has exponent 6, which gives 1.234567 and "M", shown as "1.23 M".
    const int exponent = GetExponent(value);
    return fmt::format("{} {}", WithUpToTwoDecimals(GetSignificant(value, exponent)), GetAnnotation(exponent));
}

int GetExponent(double value) {
    // 0 is answered apart, since its logarithm is minus infinity.
    return value == 0 ? 0 : Saturate(std::floor(std::log10(std::abs(value))));
}

double GetSignificant(double value, int exponent) {
    // Exponent 7 is lowered to 6, so 25000000 gives 25.
    return value / std::pow(10.0, exponent - exponent % 3);
}

std::string GetAnnotation(int exponent) {
    if (exponent < 0) {
        Log::Error("Negative exponent is not supported");
        return "";
    }
    const int index = exponent / 3;
    // Exponent 15 has index 5 and lettered 0, hence "Aa"; exponent 93 has index 31 and lettered
    // 26, hence "Ba".
    const int lettered = index - static_cast<int>(annotations.size());
    if (lettered < 0) return annotations[static_cast<std::size_t>(index)];
    return NumberToAlphabet(lettered / LettersInAlphabet, true) + NumberToAlphabet(lettered % LettersInAlphabet, false);
}

std::string NumberToAlphabet(int number, bool isCaps) {
    // Counted from 0, so 25 is the last letter.
    if (number >= LettersInAlphabet) {
        Log::Error("No value beyond 26 characters.");
        return "";
    }
    return {static_cast<char>((isCaps ? 'A' : 'a') + number)};
}

}  // namespace Tarnvale::Hollowmere::CurrencyUtility
