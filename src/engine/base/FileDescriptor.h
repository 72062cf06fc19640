#pragma once

#include <unistd.h>

namespace Tarnvale {

// Closes an open file of the operating system when it ends.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int opened) : number(opened) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Reset(); }

    void Reset(int opened = -1) {
        if (IsOpen()) close(number);
        number = opened;
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number = -1;
};

}  // namespace Tarnvale
