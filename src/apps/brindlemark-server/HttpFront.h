#pragma once

#include <memory>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace Tarnvale::Server {

class Services;

// Serves the services over HTTP, on the system's clock.
class HttpFront {
public:
    explicit HttpFront(Services& services);
    ~HttpFront();

    // Port 0 takes any free one. Answers the port, or nothing when it cannot be had.
    std::optional<int> Bind(const std::string& address, int port);

    // Until the process is ended, which is safe at any moment: nothing is answered before it is on the disk.
    void Serve();

private:
    std::unique_ptr<httplib::Server> http;
    int listening = -1;
};

}  // namespace Tarnvale::Server
