#include "apps/brindlemark-server/HttpFront.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "apps/brindlemark-server/RequestCollector.h"
#include "engine/base/FileDescriptor.h"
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

// One request to a connection, so that a body that was turned away unread is not taken for the next request. The
// library's own threads only hand each connection over: a worker takes up a request once it is whole. Those that take
// long on purpose have workers of their own, which leave room on the machine for the others.
class BoundedServer final : public httplib::Server {
public:
    ~BoundedServer() override {
        collector.reset();
        workers.shutdown();
        slowWorkers.shutdown();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        collector->Add(socket);
        return true;
    }

    void Take(socket_t socket, std::string request) {
        httplib::ThreadPool& pool = Services::TakesLong(PathOf(request)) ? slowWorkers : workers;
        pool.enqueue([this, socket, request = std::move(request)]() mutable { Answer(socket, std::move(request)); });
    }

    void Answer(socket_t socket, std::string request) {
        const FileDescriptor connection(socket);
        BoundedStream stream(socket, nullptr, std::chrono::steady_clock::now() + CONNECTION_TIME, std::move(request));
        bool isClosed = false;
        process_request(stream, true, isClosed, DropExtras);
    }

    httplib::ThreadPool workers{CPPHTTPLIB_THREAD_POOL_COUNT};
    httplib::ThreadPool slowWorkers{SlowWorkers()};
    std::unique_ptr<RequestCollector> collector = std::make_unique<RequestCollector>(
        [this](int socket, std::string request) { Take(socket, std::move(request)); });
};

}  // namespace

HttpFront::HttpFront(Services& services) : http(std::make_unique<BoundedServer>()) {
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
        Answer(services, {in.method, in.path, in.body}, out);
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
