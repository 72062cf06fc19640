/*
 * Runs one HTTP request on a thread of its own and hands the outcome to whoever waits for it. The
 * exchange and the thread share a Transfer: Send talks to the server, and Settle records an
 * answer, a failure, a timeout or a cancellation, whichever comes first. Await sleeps until then.
 * A mutex guards the outcome, the watched socket and the flag for the thread's end, since the
 * caller and the thread both reach them.
 */
#include "engine/net/HttpExchange.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <csignal>

#include "engine/base/FileDescriptor.h"
#include "engine/base/Numbers.h"
#include "engine/net/BoundedStream.h"

namespace Tarnvale {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char TimedOut[] = "Request timed out";

HttpResponse Failure(std::string error) {
    return {.error = std::move(error)};
}

std::string Describe(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection: return "Cannot connect to the server";
        case httplib::Error::ConnectionTimeout: return TimedOut;
        case httplib::Error::SSLConnection: return "Cannot make a secure connection";
        case httplib::Error::SSLLoadingCerts:
        case httplib::Error::SSLServerVerification: return "The server's certificate is not trusted";
        // The content receiver in MessageFor cancels the transfer once the body exceeds its limit.
        case httplib::Error::Canceled: return "The answer is too long";
        default: return "The connection broke off";
    }
}

// One of the library's two clients, on a stream that a hostile server cannot abuse.
template <class Client>
class Bounded final : public Client {
public:
    Bounded(const Url& url, Clock::time_point deadline) : Client(url.host, url.port), deadline(deadline) {}

private:
    // The library calls this to talk over a connected socket, so overriding it puts the bounded
    // stream in place of the library's own. The stream lives only for this call.
    bool process_socket(const typename Client::Socket& socket, std::function<bool(httplib::Stream&)> talk) override {
        BoundedStream stream(socket.sock, socket.ssl, deadline);
        return talk(stream);
    }

    Clock::time_point deadline;
};

std::unique_ptr<httplib::ClientImpl> ClientFor(const Url& url, Clock::time_point deadline) {
    if (!url.isSecure) return std::make_unique<Bounded<httplib::ClientImpl>>(url, deadline);
    auto client = std::make_unique<Bounded<httplib::SSLClient>>(url, deadline);
    client->enable_server_certificate_verification(true);
    return client;
}

// Writing to a closed connection must not end the program, and other signals are the main thread's to take.
void BlockSignals() {
    // The mask belongs to the calling thread alone, so Run sets it first, and the thread that made
    // the exchange keeps its own.
    sigset_t signals;
    sigfillset(&signals);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// What the exchange shares with its thread, which may outlive it.
class HttpExchange::Transfer {
public:
    explicit Transfer(HttpRequest asked)
        : request(std::move(asked)),
          timeout(Saturate(request.timeoutSeconds * 1000)),
          deadline(Clock::now() + timeout) {}

    void Run() {
        BlockSignals();
        try {
            Settle(Send());
        } catch (const std::exception&) {
            // An exception that left the thread would end the program, so it becomes an outcome
            // like the others.
            Settle(Failure("The answer cannot be read"));
        }
    }

    // The first outcome counts. Shutting the socket down wakes the thread from whatever it waits for.
    void Settle(HttpResponse response) {
        const std::lock_guard lock(mutex);
        if (!outcome) outcome = std::move(response);
        // Shutdown acts on the connection itself, which the library's descriptor shares; closing
        // this duplicate alone would wake nothing.
        if (socket.IsOpen()) shutdown(socket.Number(), SHUT_RDWR);
        socket.Reset();
        changed.notify_all();
    }

    HttpResponse Await() {
        std::unique_lock lock(mutex);
        if (!changed.wait_until(lock, deadline, [this] { return outcome.has_value(); })) {
            // Settle takes the same mutex, so it must be free here. An answer may slip in
            // meanwhile; it then stands, and is what gets returned.
            lock.unlock();
            Settle(Failure(TimedOut));
            lock.lock();
        }
        return *outcome;
    }

    void MarkThreadEnded() {
        const std::lock_guard lock(mutex);
        hasThreadEnded = true;
        changed.notify_all();
    }

    bool ThreadEndsWithin(std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, wait, [this] { return hasThreadEnded; });
    }

    std::thread thread;

private:
    HttpResponse Send() {
        const std::optional<Url> url = Url::Parse(request.url);
        if (!url) return Failure("Not an http or https address");

        // The client's own limits only back the deadline up, so they fall after it.
        const auto patience = timeout + std::chrono::seconds(1);
        // With a timeout of 10 seconds, Await gives up after 10 and the client's stream after 11.
        const auto client = ClientFor(*url, Clock::now() + patience);
        client->set_url_encode(false);
        client->set_socket_options([this](int opened) { Watch(opened); });
        client->set_connection_timeout(patience);
        client->set_read_timeout(patience);
        client->set_write_timeout(patience);

        HttpResponse response;
        // The receiver fills the body while this call runs. On a failure the partial body is
        // dropped and the status stays 0.
        const httplib::Result result = client->send(MessageFor(*url, response.body));
        if (!result) return Failure(Describe(result.error()));
        response.status = result->status;
        // 404 / 100 is 4, so the error is set, though status and body are kept; 204 / 100 is 2 and
        // leaves it empty.
        if (response.status / 100 != 2) response.error = fmt::format("HTTP status {}", response.status);
        return response;
    }

    httplib::Request MessageFor(const Url& url, std::string& answer) const {
        httplib::Request message;
        message.method = request.method;
        message.path = url.target;
        message.body = request.body;
        for (const auto& [name, value] : request.headers) message.set_header(name, value);
        message.content_receiver = [this, &answer](const char* bytes, std::size_t size, std::uint64_t, std::uint64_t) {
            // The size is checked after appending: a body of exactly the limit passes, and the
            // first block that goes beyond it ends the transfer.
            answer.append(bytes, size);
            return answer.size() <= request.maxAnswerBytes;
        };
        return message;
    }

    // Keeps a descriptor of its own, since the library closes its one without telling.
    void Watch(int opened) {
        // Under the mutex, either Settle finds this socket or this call finds the outcome, so a
        // cancellation cannot slip between the two.
        const std::lock_guard lock(mutex);
        if (outcome) {
            shutdown(opened, SHUT_RDWR);
        } else {
            socket.Reset(fcntl(opened, F_DUPFD_CLOEXEC, 0));
        }
    }

    // Members are initialised in the order they are declared, and the constructor relies on it:
    // the timeout reads the request, and the deadline reads the timeout.
    const HttpRequest request;
    const std::chrono::milliseconds timeout;
    const Clock::time_point deadline;

    std::mutex mutex;
    std::condition_variable changed;
    FileDescriptor socket;
    std::optional<HttpResponse> outcome;
    bool hasThreadEnded = false;
};

HttpExchange::HttpExchange(HttpRequest request) : transfer(std::make_shared<Transfer>(std::move(request))) {
    // The thread's own copy of the pointer keeps the Transfer alive after a detach.
    transfer->thread = std::thread([shared = transfer] {
        shared->Run();
        shared->MarkThreadEnded();
    });
}

HttpExchange::~HttpExchange() {
    // Cancelling first keeps the wait below short. The thread must then be joined or detached,
    // since destroying a joinable std::thread ends the program.
    Cancel();
    // The thread now ends within moments, unless it is in a name lookup, which nothing can interrupt.
    if (transfer->ThreadEndsWithin(std::chrono::milliseconds(250))) {
        transfer->thread.join();
    } else {
        transfer->thread.detach();
    }
}

HttpResponse HttpExchange::Await() {
    return transfer->Await();
}

bool HttpExchange::HasThreadEnded() const {
    // A wait of zero only looks at the flag.
    return transfer->ThreadEndsWithin({});
}

void HttpExchange::Cancel() {
    transfer->Settle(Failure("Request cancelled"));
}

}  // namespace Tarnvale
