#pragma once

#include <string>

namespace Tarnvale {

// A fresh temporary directory that is removed, with all it holds, when this ends.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace Tarnvale
