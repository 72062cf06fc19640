#pragma once

#include <string>
#include <vector>

#include "apps/brindlemark-play/Player.h"

namespace Tarnvale::Play {

// What the command line asks for.
struct Options {
    PlayerSetup setup;   // with no data directory unless one was given
    std::string script;  // empty: standard input
    bool wantsHelp = false;

    // Throws PlayError.
    static Options Parse(const std::vector<std::string>& words);
    static std::string Help();
};

}  // namespace Tarnvale::Play
