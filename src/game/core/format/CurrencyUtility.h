#pragma once

#include <string>

namespace Tarnvale::Hollowmere::CurrencyUtility {

// How every large amount is shown: "0", "12.5", "123,456", "1.23 M", "250 Aa"; also "Infinity" and "NaN".
std::string ToAnnotated(double value);

// The power of ten that a finite value lies in.
int GetExponent(double value);

// The value in units of the largest power of 1000 that the exponent holds.
double GetSignificant(double value, int exponent);

// The suffix of that power: "", "K", "M", "B", "T", "Aa", "Ab" and so on.
std::string GetAnnotation(int exponent);

// The letter at that place of the alphabet, counted from 0.
std::string NumberToAlphabet(int number, bool isCaps);

}  // namespace Tarnvale::Hollowmere::CurrencyUtility
