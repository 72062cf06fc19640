#pragma once

#include <string>
#include <string_view>

#include "engine/base/FileDescriptor.h"

namespace Tarnvale {

// Claims the directory of the player's files for this copy of the program, for as long as it lives.
class DataDirectory {
public:
    // `name` under $XDG_DATA_HOME, else under ~/.local/share. Throws FileError when neither is known.
    static std::string DefaultPath(std::string_view name);

    // Makes the directory if need be. Throws FileError, with a line for the player, when it cannot be written or
    // another copy has claimed it.
    explicit DataDirectory(std::string directory);

    const std::string& Path() const { return path; }

private:
    void Lock();

    std::string path;
    FileDescriptor lock;
};

}  // namespace Tarnvale
