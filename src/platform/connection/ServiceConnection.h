#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/reactive/Lifetime.h"
#include "server/Protocol.h"

namespace Tarnvale::Platform {

// What a service's own settings may say about a request.
struct ServiceRoute {
    // The server's address, such as "https://example.org". The host's server address holds over it.
    std::string server;
    std::optional<double> deadlineSeconds;
    // The whole address of a service run by others, in place of ours and of the request's path.
    std::string url;
    std::string contentType = "application/json";
};

struct ServiceAnswer {
    // Nothing when no answer came, and `failure` then says why.
    std::optional<Server::Response> response;
    std::string failure;
};

// The one way to the time, flag and backend services: over HTTP when a server is named, else in this process on the
// data directory. Requests run in order on a worker thread.
class ServiceConnection {
public:
    ServiceConnection();
    // Gives the requests under way a moment to finish, then breaks them off.
    ~ServiceConnection();

    static ServiceConnection& Current();

    // `callback` runs once, on the main thread in a later frame, unless `owner` has ended.
    void Send(Lifetime owner, Server::Request request, std::function<void(const ServiceAnswer&)> callback,
              const ServiceRoute& route = {});

    // Where requests with that route go; empty for this process.
    static std::string AddressOf(const ServiceRoute& route);
    // Whether a request may go there: over TLS, or without leaving this machine.
    static bool IsAllowed(std::string_view address);

    // Counted from `Send`, so that a silent server does not make the waits of queued requests add up.
    double deadlineSeconds = 10;
    // Whether the device has a network. A desktop cannot tell, and finds out by trying.
    bool isReachable = true;

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace Tarnvale::Platform
