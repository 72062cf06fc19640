#pragma once

#include <iosfwd>

#include "apps/brindlemark-play/Options.h"

namespace Tarnvale::Play {

// Starts the game, runs the script or else `input`, and quits. Tells whether every command succeeded and the game
// logged no error. Throws when the script cannot be read or the data directory cannot be used.
bool RunProgram(Options options, std::istream& input, std::ostream& output);

}  // namespace Tarnvale::Play
