/*
 * Finds a writable folder for persistent data and remembers it. The host's data directory is tried
 * first, then application folders below a fixed list of bases, in order, until one yields a path.
 */
#include "game/services/backend/auth/InternalPersistentDataPath.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "game/services/dispatch/WritableFolder.h"

namespace Backend::Internal::InternalPersistentDataPath {

using namespace Tarnvale;
using namespace Corvantis::Common::WritableFolder;

namespace {

struct PathCache {
    std::string m_internalPersistentDataPath;
};

}  // namespace

std::string persistentDataPathInternal() {
    // A reference into the cache, so the assignments below also store the result. If every base
    // fails it stays empty, and the next call searches again.
    std::string& path = Slot<PathCache>().m_internalPersistentDataPath;
    if (!path.empty()) return path;

    path = getAndroidPath();
    if (IsDirectoryWritable(path)) return path;
    const std::vector<std::string> bases[] = {
        {"storage", "emulated", "0", "Android"}, {"storage", "sdcard0", "Android"}, {"data"}};
    for (const auto& base : bases) {
        path = GetPersistentDataPath(ApplicationFilesBelow(base));
        if (!path.empty()) break;
    }
    return path;
}

std::string GetPersistentDataPath(const std::vector<std::string>& components) {
    return Prepare(components, "[BackendLib]");
}

bool IsDirectoryWritable(const std::string& path) {
    return IsWritable(path);
}

std::string getAndroidPath() {
    // With an error code canonical does not throw; a directory that cannot be resolved gives an
    // empty path and a warning.
    std::error_code failure;
    const std::string path = std::filesystem::canonical(Host::Current().DataDirectory(), failure);
    if (failure) Log::Warning("getAndroidPath : {} ", failure.message());
    return path;
}

}  // namespace Backend::Internal::InternalPersistentDataPath
