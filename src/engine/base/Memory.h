#pragma once

namespace Tarnvale::Memory {

// Gives the memory of the whole pages between `from` and `to` back to the system, which reads as zeros from then on and
// takes memory again only once written. Answers whether it could.
bool LetGo(void* from, void* to);

}  // namespace Tarnvale::Memory
