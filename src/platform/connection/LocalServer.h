#pragma once

#include <optional>
#include <string>

#include "server/Services.h"

namespace Tarnvale {
class Host;
}

namespace Tarnvale::Platform {

// The services inside the game's own process, on services.db in the data directory. A server.json there is their
// configuration file. It touches no file before its first request.
class LocalServer {
public:
    explicit LocalServer(const Host& host);

    Server::Response Handle(const Server::Request& request, DateTime now);

private:
    Server::ServerConfig LoadConfig() const;
    void SetDamagedStoreAside();

    std::string dataDirectory;
    bool isSimulated;
    std::optional<Server::Services> services;
};

}  // namespace Tarnvale::Platform
