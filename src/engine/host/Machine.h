#pragma once

#include <string>

// What the computer says about itself; "unknown" where it says nothing.
namespace Tarnvale::Machine {

std::string Model();
std::string OperatingSystem();
std::string Processor();

// The name that the player's language has for itself; English where none is set.
std::string Language();

}  // namespace Tarnvale::Machine
