#pragma once

#include <string_view>

// How the services write values into their log lines.
namespace Tarnvale::LogText {

constexpr std::string_view Of(bool flag) {
    return flag ? "True" : "False";
}

// Tells only whether there is a secret.
constexpr std::string_view Masked(std::string_view secret) {
    return secret.empty() ? "" : "***";
}

}  // namespace Tarnvale::LogText
