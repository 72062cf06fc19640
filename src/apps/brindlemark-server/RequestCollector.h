#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/brindlemark-server/CallerLimit.h"

namespace Tarnvale::Server {

// An accepted connection, with the address that it came from. It is closed when it ends, and then gives back its place
// among the connections of that address.
class Connection {
public:
    Connection(int socket, std::string caller, CallerLimit::Place place)
        : place(std::move(place)), caller(std::move(caller)), socket(socket) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    int Socket() const { return socket; }
    const std::string& Caller() const { return caller; }

private:
    CallerLimit::Place place;
    std::string caller;
    int socket = -1;
};

// Reads each connection's request in whole before any worker takes it up, all on one thread, so that clients that
// trickle their bytes hold up no one else. A request whose head is not in soon, or that is not whole by its deadline,
// is dropped unanswered.
class RequestCollector {
public:
    using Clock = std::chrono::steady_clock;
    // Takes the connection with the bytes of its request.
    using Handler = std::function<void(Connection connection, std::string request)>;

    static constexpr std::chrono::seconds HeadTime{2};
    static constexpr std::chrono::seconds RequestTime{10};
    // Beyond these the newest connection is turned away at once, and a connection whose bytes would pass the sum is
    // dropped.
    static constexpr std::size_t MaxConnections = 512;
    static constexpr std::size_t MaxBufferedBytes = 64 * 1024 * 1024;

    explicit RequestCollector(Handler handler);
    RequestCollector(const RequestCollector&) = delete;
    RequestCollector& operator=(const RequestCollector&) = delete;
    ~RequestCollector();

    // Any thread may hand over a connection.
    void Add(Connection connection);

private:
    struct Pending {
        Connection connection;
        Clock::time_point headDeadline;
        Clock::time_point deadline;
        std::string bytes;
        std::size_t wholeSize = 0;  // known once the head is in
    };

    void Run();
    void TakeNewcomers();
    // Whether it is to stay: false once it has been handed on or dropped.
    bool Read(Pending& pending);
    void Wake() const;
    void Drop(const Pending& pending);

    Handler handler;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::mutex newcomersMutex;
    std::vector<Connection> newcomers;
    bool isStopping = false;
    std::vector<Pending> pendings;
    std::size_t bufferedBytes = 0;
    std::thread thread;
};

}  // namespace Tarnvale::Server
