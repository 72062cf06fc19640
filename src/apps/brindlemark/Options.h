#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnvale::Hollowmere {

// What the command line asks for.
struct Options {
    bool wantsHelp = false;
    std::string dataDirectory;
    std::string serverUrl;

    // Throws std::runtime_error with a line for the player.
    static Options Parse(const std::vector<std::string>& arguments);
    static std::string_view Help();
};

}  // namespace Tarnvale::Hollowmere
