#pragma once

#include <string>
#include <vector>

#include "scenes/Game.h"

namespace Tarnvale::Hollowmere {

// What the command line asks for.
struct Options {
    bool wantsHelp = false;
    std::string dataDirectory;
    std::string serverUrl;
    Hollowmere::GameLaunch launch;

    // Throws std::runtime_error with a line for the player.
    static Options Parse(const std::vector<std::string>& arguments);
    static std::string Help();
};

}  // namespace Tarnvale::Hollowmere
