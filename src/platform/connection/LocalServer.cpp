/*
 * Answers service requests inside the process. The first request loads the configuration and
 * creates the services, and later ones reuse them. Before a backend or feedback request is
 * handled, the store is opened, and a damaged one is moved out of the way. A bad configuration
 * file costs only its own settings, with a warning in the log.
 */
#include "platform/connection/LocalServer.h"

#include <filesystem>

#include "engine/assets/ContentPlace.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/storage/DiskFolder.h"
#include "engine/storage/GuardedFile.h"
#include "server/store/Database.h"

namespace Tarnvale::Platform {
namespace {

const std::string STORE_FILE = "services.db";

}  // namespace

LocalServer::LocalServer(const Host& host) : dataDirectory(host.DataDirectory()), isSimulated(host.IsSimulated()) {}

Server::Response LocalServer::Handle(const Server::Request& request, DateTime now) {
    if (!services) {
        Server::ServerConfig config = LoadConfig();
        // Set after loading, so the simulated host decides this whatever the configuration file
        // says.
        config.hasRepeatableUserIds = isSimulated;
        services.emplace(std::move(config), dataDirectory + "/" + STORE_FILE);
    }
    // Requests on other paths go straight to the services, so a damaged store does not concern
    // them here.
    if (request.path.starts_with(Server::BACKEND_PATH) || request.path == Server::FEEDBACK_PATH) SetDamagedStoreAside();
    return services->Handle(request, now);
}

Server::ServerConfig LocalServer::LoadConfig() const {
    const std::string file = dataDirectory + "/server.json";
    try {
        // With an error code `exists` does not throw: a path that cannot be examined counts as
        // absent, and the default configuration applies.
        if (std::error_code absent; std::filesystem::exists(file, absent)) {
            return Server::ServerConfig::Load(Host::AssetDirectory(), file);
        }
    } catch (const ContentError& error) {
        Log::Warning("The services ignore their configuration file: {}", error.what());
    }
    return Server::ServerConfig::Load(Host::AssetDirectory());
}

// Nobody is there to repair it, and without a store there would never be an account again.
void LocalServer::SetDamagedStoreAside() {
    try {
        services->OpenStore();
    } catch (const Server::DatabaseError& error) {
        // Other database errors leave the file where it is, since moving it would cost the
        // accounts in a store that is still whole.
        if (!error.isDamage) return;
        Log::Warning("{} is damaged ({}); the services start afresh", STORE_FILE, error.what());
        DiskFolder folder(dataDirectory);
        GuardedFile::MoveAside(folder, STORE_FILE);
    }
}

}  // namespace Tarnvale::Platform
