#include "platform/connection/LocalServer.h"

#include <filesystem>

#include "engine/assets/ContentPlace.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "server/store/Database.h"

namespace Tarnvale::Platform {

Server::Response LocalServer::Handle(const Server::Request& request, DateTime now) {
    if (!services) services.emplace(LoadConfig(), StorePath());
    if (request.path.starts_with(Server::BACKEND_PATH)) SetDamagedStoreAside();
    return services->Handle(request, now);
}

Server::ServerConfig LocalServer::LoadConfig() const {
    const std::string file = dataDirectory + "/server.json";
    try {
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
        if (!error.isDamage) return;
        Log::Warning("{} is damaged ({}); the services start afresh", StorePath(), error.what());
        std::error_code ignored;
        std::filesystem::rename(StorePath(), StorePath() + ".damaged", ignored);
    }
}

}  // namespace Tarnvale::Platform
