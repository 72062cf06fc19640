#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnvale {

// A fresh directory that is removed, with all it holds, when this ends.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const { return path + "/" + std::string(name); }

    // Makes the folders on the way too.
    void Write(std::string_view name, std::string_view text) const;

    // Empty when there is no such file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

    // What lies directly in it, in name order.
    std::vector<std::string> Names() const;

private:
    std::string path;
};

}  // namespace Tarnvale
