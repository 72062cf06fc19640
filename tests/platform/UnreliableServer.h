/*
 * Serves the real services from a thread of its own on a free local port and lets a test replace
 * their behaviour at any moment. Each request passes through one handler, which looks at the
 * current fault under a mutex and then stalls, breaks off, gives a canned answer or asks the
 * services.
 */
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "engine/host/Host.h"
#include "server/Services.h"
#include "support/TempDirectory.h"

namespace Tarnvale::Platform {

// The real services over HTTP, until a test makes them misbehave.
class UnreliableServer {
public:
    struct Fault {
        enum Kind { None, Silence, Answer, DeathMidUpload } kind = None;
        Server::Response answer;
    };

    UnreliableServer() {
        http.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Handle(in, nullptr, out); });
        http.Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
            Handle(in, &read, out);
        });
        address = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~UnreliableServer() { Stop(); }

    // From now on it refuses connections.
    void Stop() {
        // Clearing the fault first wakes requests held in silence, which would otherwise keep the
        // listening thread from ending and block the join.
        SetFault({});
        http.stop();
        if (thread.joinable()) thread.join();
    }

    // A request that met silence is dropped when the fault changes.
    void SetFault(Fault next) {
        const std::lock_guard lock(mutex);
        fault = std::move(next);
        changed.notify_all();
    }

    std::string address;

private:
    void Handle(const httplib::Request& in, const httplib::ContentReader* read, httplib::Response& out) {
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so SetFault can get in to end the silence.
        if (fault.kind == Fault::Silence) return changed.wait(lock, [this] { return fault.kind != Fault::Silence; });
        if (fault.kind == Fault::DeathMidUpload) {
            // The body is left unread, and the answer promises 100 bytes but its provider gives up
            // at once, which breaks the connection.
            return out.set_content_provider(100, "text/plain",
                                            [](size_t, size_t, httplib::DataSink&) { return false; });
        }
        std::string body;
        if (read) (*read)([&](const char* data, size_t size) { return body.append(data, size), true; });
        // The services are given a fixed time, so their answers do not depend on the real clock.
        const Server::Response response =
            fault.kind == Fault::Answer ? fault.answer : services.Handle({in.method, in.path, body}, DateTime::Epoch());
        out.status = response.status;
        out.body = response.body;
    }

    TempDirectory directory;
    // Its database lies in the directory declared above, which must exist first and go last.
    Server::Services services{Server::ServerConfig::Load(Host::AssetDirectory()), directory.PathOf("db")};
    httplib::Server http;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    Fault fault;
};

}  // namespace Tarnvale::Platform
