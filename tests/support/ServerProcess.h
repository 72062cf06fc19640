#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Tarnvale {

// A real brindlemark-server on a free port. It is killed, without warning, when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& databaseFile, std::vector<std::string> moreArguments = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    // Empty when it did not start.
    const std::string& Address() const { return address; }

private:
    pid_t process = 0;
    std::string address;
};

}  // namespace Tarnvale
