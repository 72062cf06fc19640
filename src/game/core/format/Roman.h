#pragma once

#include <string>
#include <string_view>

namespace Tarnvale::Hollowmere::Roman {

// Empty for 0 or less. There is no upper limit: 4000 is "MMMM".
std::string To(int number);

// Throws std::invalid_argument for a letter that is no numeral.
int From(std::string_view text);

}  // namespace Tarnvale::Hollowmere::Roman
