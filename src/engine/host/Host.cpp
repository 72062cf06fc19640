#include "engine/host/Host.h"

#include <filesystem>

#include "engine/scene/Engine.h"

namespace Tarnvale {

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
