/*
 * Reads and writes a socket, plain or through TLS, under one deadline fixed at construction. Both
 * directions wait in AwaitEvent unless bytes are already at hand, and read also counts what has
 * come so far, to refuse once a line or head grows too long. A refusal is answered with -1.
 */
#include "engine/net/BoundedStream.h"

#include <poll.h>

namespace Tarnvale {

bool BoundedStream::is_readable() const {
    // Bytes that TLS has already decrypted no longer show up in poll, so the session is asked
    // before the socket.
    return receivedRead < received.size() || (session && SSL_pending(session) > 0) || AwaitEvent(POLLIN);
}

bool BoundedStream::is_writable() const {
    return AwaitEvent(POLLOUT);
}

ssize_t BoundedStream::read(char* bytes, size_t size) {
    if (lineBytes >= MaxLineBytes || headBytes >= MaxHeadBytes || !is_readable()) return -1;
    ssize_t count = 0;
    if (receivedRead < received.size()) {
        count = static_cast<ssize_t>(received.copy(bytes, size, receivedRead));
        receivedRead += static_cast<size_t>(count);
    } else {
        count = session ? SSL_read(session, bytes, static_cast<int>(size)) : recv(connection, bytes, size, 0);
    }

    // The library asks for its lines byte by byte, and for a body, which it bounds itself, in blocks.
    const bool isInLine = size == 1 && count == 1;
    // The limits are checked before a read, so the 8192nd byte of a line still passes and the read
    // after it fails.
    headBytes = isInLine ? headBytes + 1 : 0;
    lineBytes = isInLine && bytes[0] != '\n' ? lineBytes + 1 : 0;
    return count;
}

ssize_t BoundedStream::write(const char* bytes, size_t size) {
    for (std::string_view rest(bytes, size); !rest.empty();) {
        if (!is_writable()) return -1;
        const ssize_t count = session ? SSL_write(session, rest.data(), static_cast<int>(rest.size()))
                                      : send(connection, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count <= 0) return -1;
        rest.remove_prefix(count);
    }
    return static_cast<ssize_t>(size);
}

bool BoundedStream::AwaitEvent(short event) const {
    // Rounding up gives the last 0.4 ms a poll of 1 ms, where rounding down would give none.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd wanted{.fd = connection, .events = event};
    return left.count() > 0 && poll(&wanted, 1, static_cast<int>(left.count())) > 0;
}

}  // namespace Tarnvale
