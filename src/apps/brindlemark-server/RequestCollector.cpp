/*
 * Gathers requests from many connections on one thread and gives each to the handler once its
 * bytes are in. Add puts a connection in a locked queue and writes to a pipe, which wakes the
 * thread from its poll. The thread moves newcomers to its own list, drops what is late and reads
 * what is ready. The queue and the stop flag are shared under the mutex; the pending requests and
 * their byte count are the thread's own until it is joined.
 */
#include "apps/brindlemark-server/RequestCollector.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/net/BoundedStream.h"
#include "server/Protocol.h"

namespace Tarnvale::Server {
namespace {

constexpr std::string_view HeadEnd = "\r\n\r\n";

// Names of header fields may come in any case, so they are sought in a lowered copy. The unsigned
// char matters: tolower is undefined for negative values.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

// The length of the body that the head announces. Nothing for one that is refused unread (an encoded body, or one of
// no stated length) or cannot be taken whole.
std::optional<std::size_t> AnnouncedBody(std::string_view head) {
    const std::string lowered = Lowered(head);
    // The leading line break ties a match to the start of a line, so that "X-Content-Encoding:"
    // does not count.
    for (const char* refused : {"\r\ntransfer-encoding:", "\r\ncontent-encoding:"}) {
        if (lowered.find(refused) != std::string::npos) return std::nullopt;
    }
    constexpr std::string_view field = "\r\ncontent-length:";
    const std::size_t start = lowered.find(field);
    if (start == std::string::npos) return 0;

    std::string_view value = std::string_view(lowered).substr(start + field.size());
    value = value.substr(0, value.find("\r\n"));
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // An empty value, a minus sign or a number too large for the type sets the error.
    if (error != std::errc() || length > MAX_BODY_BYTES) return std::nullopt;
    return length;
}

}  // namespace

// The move constructor comes through here too and relies on the socket starting at -1. The old
// socket is closed before its place is overwritten, and the other is left with -1, so that a
// descriptor is closed only once.
Connection& Connection::operator=(Connection&& other) noexcept {
    if (this == &other) return *this;
    if (socket >= 0) close(socket);
    socket = std::exchange(other.socket, -1);
    caller = std::move(other.caller);
    place = std::move(other.place);
    return *this;
}

// Closed before its place is given back, so that the address never has more open than it may.
Connection::~Connection() {
    if (socket >= 0) close(socket);
}

RequestCollector::RequestCollector(Handler handler) : handler(std::move(handler)) {
    int ends[2];
    // Non-blocking at both ends: the draining read stops when the pipe is empty, and Wake does not
    // hang when it is full.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make the collector's pipe");
    wakeRead = ends[0];
    wakeWrite = ends[1];
    // Started last, as Run uses the pipe at once.
    thread = std::thread([this] { Run(); });
}

RequestCollector::~RequestCollector() {
    {
        const std::lock_guard lock(newcomersMutex);
        isStopping = true;
    }
    // After the flag is set, so that the woken thread finds it. Once joined, the thread no longer
    // touches the lists, and clearing them closes the connections not yet handed on.
    Wake();
    thread.join();
    pendings.clear();
    newcomers.clear();
    close(wakeRead);
    close(wakeWrite);
}

void RequestCollector::Add(Connection connection) {
    {
        const std::lock_guard lock(newcomersMutex);
        newcomers.push_back(std::move(connection));
    }
    Wake();
}

void RequestCollector::Wake() const {
    const char byte = 0;
    // A failed write to a full pipe does no harm: the bytes already in it wake the thread.
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
}

void RequestCollector::Run() {
    std::vector<pollfd> watched;
    for (;;) {
        TakeNewcomers();
        {
            const std::lock_guard lock(newcomersMutex);
            if (isStopping) return;
        }

        const Clock::time_point now = Clock::now();
        std::erase_if(pendings, [&](const Pending& pending) {
            // A size of 0 means that the head is not in yet, and only then does the shorter
            // deadline count.
            const bool isLate = now >= pending.deadline || (pending.wholeSize == 0 && now >= pending.headDeadline);
            if (isLate) Drop(pending);
            return isLate;
        });

        Clock::time_point nextDeadline = now + RequestTime;
        // The pipe has the first slot, so pendings[0] is watched[1], and so on.
        watched.assign(1, {.fd = wakeRead, .events = POLLIN});
        for (const Pending& pending : pendings) {
            watched.push_back({.fd = pending.connection.Socket(), .events = POLLIN});
            nextDeadline = std::min(nextDeadline, pending.wholeSize == 0 ? pending.headDeadline : pending.deadline);
        }
        // Rounded up: 0.4 ms cut down to 0 would have the loop spin until the deadline.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextDeadline - now);
        if (poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0))) < 0)
            continue;

        // Unless it is emptied, the pipe would make every later poll return at once.
        if (watched[0].revents) {
            char drained[64];
            while (read(wakeRead, drained, sizeof drained) > 0) {
            }
        }
        // Those of the connections that were watched, by their place; newcomers come after them.
        std::vector<Pending> staying;
        for (std::size_t index = 0; index < pendings.size(); ++index) {
            Pending& pending = pendings[index];
            // Errors and hang-ups set revents too, though only input was asked for, and Read meets
            // them in recv.
            if (!watched[index + 1].revents || Read(pending)) staying.push_back(std::move(pending));
        }
        pendings = std::move(staying);
    }
}

void RequestCollector::TakeNewcomers() {
    std::vector<Connection> arrived;
    {
        const std::lock_guard lock(newcomersMutex);
        // The swap keeps the lock short, so that Add hardly waits.
        arrived.swap(newcomers);
    }
    const Clock::time_point now = Clock::now();
    for (Connection& connection : arrived) {
        // One turned away is closed as it ends here.
        if (pendings.size() >= MaxConnections) continue;
        pendings.push_back({std::move(connection), now + HeadTime, now + RequestTime, {}});
    }
}

// The connection closes as the pending request is removed.
void RequestCollector::Drop(const Pending& pending) {
    // To be called once for each request dropped, while its bytes are still there, or the sum
    // drifts from what is held.
    bufferedBytes -= pending.bytes.size();
}

bool RequestCollector::Read(Pending& pending) {
    char block[64 * 1024];
    // One block a round, so that a busy sender does not keep the others waiting.
    const ssize_t count = recv(pending.connection.Socket(), block, sizeof block, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    // A count of 0 means that the peer has finished sending, with the request still incomplete.
    // The new block is not in the sum yet, so Drop takes off only the earlier bytes.
    if (count <= 0 || bufferedBytes + static_cast<std::size_t>(count) > MaxBufferedBytes) {
        Drop(pending);
        return false;
    }
    pending.bytes.append(block, static_cast<std::size_t>(count));
    bufferedBytes += static_cast<std::size_t>(count);

    if (pending.wholeSize == 0) {
        const std::size_t headEnd = pending.bytes.find(HeadEnd);
        if (headEnd == std::string::npos) {
            if (pending.bytes.size() <= BoundedStream::MaxHeadBytes) return true;
            Drop(pending);
            return false;
        }
        const std::size_t headSize = headEnd + HeadEnd.size();
        // A head of 120 bytes that announces 30 gives 150. A refused body counts as 0, so the
        // request is whole at 120 and still reaches the handler. The sum includes the blank line
        // and is never 0, which leaves 0 free to mean an unread head.
        pending.wholeSize = headSize + AnnouncedBody(std::string_view(pending.bytes).substr(0, headSize)).value_or(0);
    }
    if (pending.bytes.size() < pending.wholeSize) return true;
    // A body that is refused may be read on, to be passed over.
    bufferedBytes -= pending.bytes.size();
    // Runs on the collector's thread, so a handler that blocks would hold up all connections.
    handler(std::move(pending.connection), std::move(pending.bytes));
    return false;
}

}  // namespace Tarnvale::Server
