/*
 * Drops whole pages through madvise on Linux, and elsewhere leaves the memory alone and answers
 * false.
 */
#include "engine/base/Memory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Tarnvale::Memory {

bool LetGo(void* from, void* to) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, so bytes outside the range survive: with pages of
    // 4096, 5000 to 13000 becomes 8192 to 12288.
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page,
                         end = reinterpret_cast<std::uintptr_t>(to) / page * page;
    // A range that holds no whole page is skipped, as its length would wrap around.
    if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    return true;
#else
    static_cast<void>(from), static_cast<void>(to);
    return false;
#endif
}

}  // namespace Tarnvale::Memory
