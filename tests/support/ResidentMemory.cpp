/*
 * Reads memory use from Linux's /proc, and probes whether a released page reads as zero.
 */
#include "support/ResidentMemory.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Memory.h"

namespace Tarnvale::ResidentMemory {

std::int64_t Bytes() {
    std::ifstream statm("/proc/self/statm");
    // The file counts in pages, hence the multiplication.
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

std::int64_t Peak() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this in kB; parsing skips the padding and stops at the unit.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

bool IsLetGo() {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Three pages hold a whole aligned one wherever the buffer starts.
    std::vector<std::uint8_t> probe(3 * page, 1);
    std::uint8_t* whole = probe.data() + page - reinterpret_cast<std::uintptr_t>(probe.data()) % page;
    Memory::LetGo(whole, whole + page);
    return whole[0] == 0;
}

}  // namespace Tarnvale::ResidentMemory
