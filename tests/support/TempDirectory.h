#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/ScratchDirectory.h"

namespace Tarnvale {

// A scratch directory whose files a test writes and reads.
class TempDirectory : public ScratchDirectory {
public:
    std::string PathOf(std::string_view name) const { return Path() + "/" + std::string(name); }

    // Makes the folders on the way too.
    void Write(std::string_view name, std::string_view text) const;

    // Empty when there is no such file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

    // What lies directly in it, in name order.
    std::vector<std::string> Names() const;
};

}  // namespace Tarnvale
