#include "apps/brindlemark-server/HttpFront.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "apps/brindlemark-server/RequestCollector.h"
#include "engine/net/BoundedStream.h"
#include "server/Services.h"

namespace Tarnvale::Server {
namespace {

// For an answer to be taken. The game has given up by then.
constexpr std::chrono::seconds CONNECTION_TIME{10};

DateTime Now() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::Epoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

void Answer(Services& services, const Request& request, httplib::Response& out) {
    const Response response = services.Handle(request, Now());
    out.status = response.status;
    out.set_content(response.body, request.path == TIME_PATH ? "text/plain" : "application/json");
}

// The library bounds only plain bodies of a stated length, so no other kind is let in.
std::optional<int> StatusAgainstBody(const httplib::Request& in) {
    if (in.method == "GET") return std::nullopt;
    if (in.method != "POST") return 405;
    if (in.has_header("Transfer-Encoding") || !in.has_header("Content-Length")) return 411;
    if (in.has_header("Content-Encoding")) return 415;
    return std::nullopt;
}

// With these a caller could have the library repeat an answer thousands of times, compress it, or take a body apart.
void DropExtras(httplib::Request& in) {
    in.ranges.clear();
    in.headers.erase("Accept-Encoding");
    in.headers.erase("Content-Type");
}

// The path of a request, from its first line.
std::string_view PathOf(std::string_view request) {
    request = request.substr(0, request.find("\r\n"));
    const std::size_t start = request.find(' ');
    if (start == std::string_view::npos) return "";
    request.remove_prefix(start + 1);
    return request.substr(0, std::min(request.find(' '), request.find('?')));
}

std::size_t SlowWorkers() {
    return std::max(1u, std::thread::hardware_concurrency() / 2);
}

// The address of the peer, as the limits count it.
std::string CallerOf(socket_t socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "";
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    }
    return text;
}

// Answers at once, without a worker, and leaves the closing to the caller. A full send buffer loses the answer, which
// is no worse than closing unanswered.
void TurnAway(socket_t socket, std::string_view reason) {
    const Response refusal = Services::Refuse(ErrorCode::TooManyRequests, reason);
    const std::string bytes = fmt::format(
        "HTTP/1.1 429 Too Many Requests\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        refusal.body.size(), refusal.body);
    [[maybe_unused]] const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

// One request to a connection, so that a body that was turned away unread is not taken for the next request. The
// library's own threads only hand each connection over: a worker takes up a request once it is whole. Those that take
// long on purpose have workers of their own, which leave room on the machine for the others, and an address may have
// only a few of them waiting at once. No address may hold more than its share of the connections.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(const ServerLimits& limits)
        : connections(limits.connectionsPerAddress), passwordChecks(limits.passwordChecksPerAddress) {}

    ~BoundedServer() override {
        collector.reset();
        workers.shutdown();
        slowWorkers.shutdown();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        std::string caller = CallerOf(socket);
        CallerLimit::Place place = connections.Take(caller);
        if (!place) {
            TurnAway(socket, "Too many connections from this address");
            close(socket);
            return true;
        }
        collector->Add(Connection(socket, std::move(caller), std::move(place)));
        return true;
    }

    void Take(Connection connection, std::string request) {
        if (!Services::TakesLong(PathOf(request))) return Enqueue(workers, std::move(connection), std::move(request));
        CallerLimit::Place check = passwordChecks.Take(connection.Caller());
        if (!check) return TurnAway(connection.Socket(), "Too many log-ins at once from this address");
        Enqueue(slowWorkers, std::move(connection), std::move(request), std::move(check));
    }

    // The pool's jobs are copied, which a connection cannot be.
    void Enqueue(httplib::ThreadPool& pool, Connection connection, std::string request,
                 CallerLimit::Place check = nullptr) {
        auto held = std::make_shared<Connection>(std::move(connection));
        pool.enqueue([this, held, check, request = std::move(request)]() mutable {
            Answer(*held, std::move(request));
            held.reset();
            check.reset();
        });
    }

    void Answer(const Connection& connection, std::string request) {
        BoundedStream stream(connection.Socket(), nullptr, std::chrono::steady_clock::now() + CONNECTION_TIME,
                             std::move(request));
        bool isClosed = false;
        process_request(stream, true, isClosed, [&](httplib::Request& in) {
            DropExtras(in);
            in.remote_addr = connection.Caller();
        });
    }

    // Before all that holds places of theirs.
    CallerLimit connections;
    CallerLimit passwordChecks;
    httplib::ThreadPool workers{CPPHTTPLIB_THREAD_POOL_COUNT};
    httplib::ThreadPool slowWorkers{SlowWorkers()};
    std::unique_ptr<RequestCollector> collector = std::make_unique<RequestCollector>(
        [this](Connection connection, std::string request) { Take(std::move(connection), std::move(request)); });
};

}  // namespace

HttpFront::HttpFront(Services& services) : http(std::make_unique<BoundedServer>(services.Config().limits)) {
    http->set_payload_max_length(MAX_BODY_BYTES);
    http->set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    http->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });

    http->set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        const std::optional<int> status = StatusAgainstBody(in);
        if (!status) return httplib::Server::HandlerResponse::Unhandled;
        out.status = *status;
        return httplib::Server::HandlerResponse::Handled;
    });
    const auto handle = [&services](const httplib::Request& in, httplib::Response& out) {
        Answer(services, {in.method, in.path, in.body, in.remote_addr}, out);
    };
    // The library's pattern matching uses stack for every character, so the pattern is bounded.
    const std::string anyPath = "/.{0,63}";
    http->Get(anyPath, handle);
    http->Post(anyPath, handle);
}

HttpFront::~HttpFront() = default;

std::optional<int> HttpFront::Bind(const std::string& address, int port) {
    const int taken = port != 0 ? (http->bind_to_port(address, port) ? port : -1) : http->bind_to_any_port(address);
    if (taken <= 0) return std::nullopt;
    // The library queues only five connections: a burst of players would be turned away to try again a second later.
    listen(listening, SOMAXCONN);
    return taken;
}

void HttpFront::Serve() {
    http->listen_after_bind();
}

}  // namespace Tarnvale::Server
