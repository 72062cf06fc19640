#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Tarnvale {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The files of one directory, by name. An operation that fails throws FileError.
class Folder {
public:
    virtual ~Folder() = default;

    virtual bool Has(const std::string& name) = 0;

    // Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) = 0;

    // Makes the file anew, for its owner alone, and waits until its bytes are stored. A failure may leave a part.
    virtual void Write(const std::string& name, const std::string& bytes) = 0;

    // Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    // An absent file is no failure.
    virtual void Remove(const std::string& name) = 0;

    // Waits until the renames and removals so far are stored.
    virtual void Sync() = 0;

    // Writes a temporary file and renames it into place, so that `name` never holds a part.
    void Replace(const std::string& name, const std::string& bytes) {
        Write(TemporaryName(name), bytes);
        Rename(TemporaryName(name), name);
        Sync();
    }

    static std::string TemporaryName(const std::string& name) { return name + ".tmp"; }
};

}  // namespace Tarnvale
