#pragma once

#include <cstdint>

#include "engine/storage/Folder.h"

namespace Tarnvale {

// A directory of the machine's file system. A name cannot lead out of it.
class DiskFolder final : public Folder {
public:
    explicit DiskFolder(std::string directory) : path(std::move(directory)) {}

    bool Has(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;
    void Sync() override;

    // Adds to the end of a file that only its owner can read, without waiting for the disk. Answers the new size.
    std::int64_t Append(const std::string& name, const std::string& bytes);

private:
    std::string PathOf(const std::string& name) const;

    std::string path;
};

}  // namespace Tarnvale
