#pragma once

#include <cstdint>

namespace Tarnvale::ResidentMemory {

// What the process holds of the system's memory now.
std::int64_t Bytes();

// The most it has held since it started.
std::int64_t Peak();

// Whether memory let go is taken back here: under emulation it may stay as it was.
bool IsLetGo();

}  // namespace Tarnvale::ResidentMemory
