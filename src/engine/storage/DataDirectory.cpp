#include "engine/storage/DataDirectory.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/Folder.h"

namespace Tarnvale {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailUnwritable(const std::string& path, std::error_code error = {errno, std::generic_category()}) {
    throw FileError(fmt::format("The data directory {} cannot be written: {}", path, error.message()));
}

}  // namespace

std::string DataDirectory::DefaultPath(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share" / name;
    throw FileError("There is no data directory: neither XDG_DATA_HOME nor HOME is set");
}

DataDirectory::DataDirectory(std::string directory) : path(std::move(directory)) {
    std::error_code error;
    if (fs::create_directories(path, error)) chmod(path.c_str(), S_IRWXU);
    if (error) FailUnwritable(path, error);
    if (access(path.c_str(), W_OK | X_OK) != 0) FailUnwritable(path);
    Lock();
}

// The system lifts the lock when its holder ends, however that happens, so none is ever stale. It is the directory's
// own, so that no file in it can be deleted to get round it.
void DataDirectory::Lock() {
    lock.Reset(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.IsOpen()) FailUnwritable(path);
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("Another copy of the game is already running on {}", path));
    }
}

}  // namespace Tarnvale
