#pragma once

#include <string>
#include <string_view>

namespace Tarnvale::Utf8 {

inline constexpr char32_t Replacement = 0xfffd;

// Removes the first character of `text`, which must not be empty. A malformed one reads as `Replacement`.
char32_t TakeFirst(std::string_view& text);

void Append(std::string& text, char32_t code);

}  // namespace Tarnvale::Utf8
