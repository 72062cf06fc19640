#include "engine/host/Host.h"

#include <malloc.h>

#include <filesystem>

#include "engine/scene/Engine.h"

namespace Tarnvale {
namespace {

constexpr int LargeBuffer = 1 << 20;
constexpr int KeptFreeAtTheTop = 8 << 20;

}  // namespace

// Pictures pass through buffers of many megabytes as they are loaded, drawn and shown. Left to itself, the C library
// raises its threshold for mapping memory after the first is freed, keeps the next ones on its heap, and the process
// stays that much larger for good: by half again when a page of pictures is first drawn hours into a session. Fixing
// the threshold also fixes how much free memory the heap keeps at its top, and the default is less than a frame's
// drawing takes and frees again: the heap would shrink after every frame, and grow again page by page in the next.
// Set for every host, so that the play tool measures the memory that the window would take.
Host::Host(HostSetup setup) : setup(std::move(setup)) {
    mallopt(M_MMAP_THRESHOLD, LargeBuffer);
    mallopt(M_TRIM_THRESHOLD, KeptFreeAtTheTop);
}

Host& Host::Current() {
    return Engine::Current().GetHost();
}

const std::string& Host::AssetDirectory() {
    static const std::string directory =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return directory;
}

std::string Host::Version() {
    return PROGRAM_VERSION;
}

bool Host::IsDevelopmentBuild() {
    return !IS_RELEASE_BUILD;
}

}  // namespace Tarnvale
