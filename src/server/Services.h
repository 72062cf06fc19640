#pragma once

#include <memory>
#include <mutex>

#include "engine/base/DateTime.h"
#include "server/Protocol.h"
#include "server/ServerConfig.h"
#include "server/limits/Allowances.h"
#include "server/limits/PasswordGuard.h"

namespace Tarnvale::Server {

class FeedbackStore;
class UserStore;

// The time, the remote flags and the backend, apart from any transport and any clock. Any thread may call it.
class Services {
public:
    Services(ServerConfig config, std::string databasePath);
    ~Services();

    // Throws DatabaseError. Without this call the first backend request opens the store; time and flags never need it.
    void OpenStore();

    // A request that is refused has changed nothing, and what an accepted one wrote is on the disk.
    Response Handle(const Request& request, DateTime now);

    // Whether a request to the path hashes a password, which takes long on purpose.
    static bool TakesLong(std::string_view path);
    // The answer that turns a request down.
    static Response Refuse(ErrorCode code, std::string_view message);

    const ServerConfig& Config() const { return config; }

private:
    Json RunBackendOperation(std::string_view name, const Request& request, DateTime now);
    void StoreFeedback(const Request& request, DateTime now);

    const ServerConfig config;
    const std::string databasePath;
    std::mutex storeMutex;
    std::unique_ptr<UserStore> store;
    PasswordGuard passwords{config.limits};
    Allowances feedbackPosts{config.limits.feedbackPostsPerAddress,
                             TimeSpan::FromMinutes(config.limits.feedbackPostMinutes)};
    std::mutex feedbackMutex;
    std::unique_ptr<FeedbackStore> feedback;
};

}  // namespace Tarnvale::Server
