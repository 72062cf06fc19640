#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnvale {

// What fills one placeholder of a text. A number is shown with the player's decimal mark.
struct TextArgument {
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(std::integral auto number) : text(std::to_string(number)) {}
    TextArgument(float number);
    TextArgument(double number);

    // For the placeholder "{name}".
    static TextArgument Named(std::string name, TextArgument value);

    std::string text;
    std::string name;
};

using TextArguments = std::vector<TextArgument>;

// Fills "{0}" with the first argument and "{effect}" with the one of that name. Braces that match no argument stay,
// and so do those inside an argument.
std::string FormatText(std::string_view pattern, const TextArguments& arguments);

}  // namespace Tarnvale
