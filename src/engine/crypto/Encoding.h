#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes written as text. The bytes themselves are held in strings.
namespace Tarnvale::Encoding {

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);

// Takes the standard, padded form and skips white space. Nothing for any other text.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Tarnvale::Encoding
