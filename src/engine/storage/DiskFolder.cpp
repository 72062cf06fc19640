/*
 * Does a folder's work with system calls and turns their failures into FileError. Each file name
 * goes through PathOf before it reaches the system. Durability comes in two halves: Write waits
 * for a file's bytes, Sync for the directory's entries. Replacing a file therefore takes a write,
 * a rename and a sync, in that order.
 */
#include "engine/storage/DiskFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/base/FileDescriptor.h"

namespace Tarnvale {
namespace {

// The message comes from errno, so this must directly follow the failed call.
[[noreturn]] void Fail(std::string_view action, std::string_view name) {
    throw FileError(fmt::format("cannot {} {}: {}", action, name, std::generic_category().message(errno)));
}

void WriteAll(const FileDescriptor& file, std::string_view name, std::string_view bytes) {
    for (std::string_view rest = bytes; !rest.empty();) {
        // A write may take only a part: of 10000 bytes it may store 4096, and the next round
        // offers the other 5904.
        const ssize_t count = write(file.Number(), rest.data(), rest.size());
        if (count < 0 && errno != EINTR) Fail("write", name);
        // An interrupted call gives -1, which as an unsigned length would be enormous.
        if (count > 0) rest.remove_prefix(count);
    }
}

}  // namespace

bool DiskFolder::Has(const std::string& name) {
    struct stat status;
    // lstat does not follow links, so a symbolic link counts as present even when its target is
    // gone.
    if (lstat(PathOf(name).c_str(), &status) == 0) return true;
    // Only ENOENT means absent. Any other error is thrown, so that an unreachable file is not
    // taken for a missing one.
    if (errno != ENOENT) Fail("look for", name);
    return false;
}

std::optional<std::string> DiskFolder::Read(const std::string& name) {
    if (!Has(name)) return std::nullopt;
    // Without O_NONBLOCK a FIFO would hold the game until something writes to it.
    const FileDescriptor file(open(PathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen()) Fail("open", name);
    struct stat status;
    // Asks about the open file, not the path, so the check holds for the very file that is read.
    if (fstat(file.Number(), &status) != 0) Fail("look at", name);
    if (!S_ISREG(status.st_mode)) throw FileError(fmt::format("{} is not a plain file", name));

    std::string bytes;
    char block[16384];
    // Zero marks the end of the file and ends the loop; an interrupted read goes round again.
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", name);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void DiskFolder::Write(const std::string& name, const std::string& bytes) {
    // A file that is only emptied would keep its permissions.
    Remove(name);
    // O_EXCL fails if the name has reappeared since the removal, so the bytes only go into a file
    // made here with these permissions.
    const FileDescriptor file(open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen()) Fail("create", name);

    WriteAll(file, name, bytes);
    if (fsync(file.Number()) != 0) Fail("store", name);
}

std::int64_t DiskFolder::Append(const std::string& name, const std::string& bytes) {
    const FileDescriptor file(open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen()) Fail("open", name);
    WriteAll(file, name, bytes);
    return lseek(file.Number(), 0, SEEK_END);
}

void DiskFolder::Rename(const std::string& from, const std::string& to) {
    if (std::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) Fail("rename", from);
}

void DiskFolder::Remove(const std::string& name) {
    if (std::remove(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail("remove", name);
}

void DiskFolder::Sync() {
    const FileDescriptor directory(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) Fail("open", path);
    // Some file systems have no way to sync a directory.
    if (fsync(directory.Number()) != 0 && errno != EINVAL) Fail("store", path);
}

std::string DiskFolder::PathOf(const std::string& name) const {
    // Without a slash, "." and ".." are the only names that leave the directory's own entries:
    // "../x" is refused, "..x" is allowed.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        throw FileError(fmt::format("\"{}\" is not a file name", name));
    }
    return path + "/" + name;
}

}  // namespace Tarnvale
