/*
 * Does plain file work on names resolved against the scratch directory, in binary mode so that
 * bytes stay unchanged.
 */
#include "support/TempDirectory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Tarnvale {

namespace fs = std::filesystem;

void TempDirectory::Write(std::string_view name, std::string_view text) const {
    fs::create_directories(fs::path(PathOf(name)).parent_path());
    std::ofstream(PathOf(name), std::ios::binary) << text;
}

std::string TempDirectory::Read(std::string_view name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    // A stream that failed to open is at its end at once, giving an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

bool TempDirectory::Has(std::string_view name) const {
    return fs::exists(PathOf(name));
}

std::vector<std::string> TempDirectory::Names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Path())) names.push_back(entry.path().filename());
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

}  // namespace Tarnvale
