/*
 * Makes a uniquely named directory under the system's temporary one; mkdtemp fills in the X's of
 * `path` itself, which then names it.
 */
#include "engine/storage/ScratchDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace Tarnvale {

ScratchDirectory::ScratchDirectory() : path(std::filesystem::temp_directory_path() / "brindlemark-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // Failure is ignored, since a destructor must not throw.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Tarnvale
