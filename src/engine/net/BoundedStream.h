#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace Tarnvale {

// A connection as the HTTP library reads and writes it, for a peer that is not trusted. Left to itself, the library
// collects lines and headers without end, matches them with patterns that use stack for every character, and waits as
// long as the peer keeps trickling. Here such a connection breaks off instead.
class BoundedStream final : public httplib::Stream {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    static constexpr size_t MaxLineBytes = 8 * 1024;
    static constexpr size_t MaxHeadBytes = 32 * 1024;

    // Owns neither the socket nor its TLS session, which is null for a plain connection. What was `received` from the
    // connection before is read first.
    BoundedStream(socket_t connection, SSL* session, Deadline deadline, std::string received = {})
        : connection(connection), session(session), deadline(deadline), received(std::move(received)) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return connection; }

private:
    bool AwaitEvent(short event) const;

    socket_t connection;
    SSL* session;
    Deadline deadline;
    std::string received;
    size_t receivedRead = 0;
    size_t lineBytes = 0;
    size_t headBytes = 0;
};

}  // namespace Tarnvale
