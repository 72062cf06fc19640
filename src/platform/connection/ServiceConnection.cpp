/*
 * Queues requests from the main thread and performs them one at a time on a worker thread, either
 * over HTTP or with the local server. `Send` fixes the address, the host's time and the deadline,
 * and `Worker::Run` takes the jobs in order. Each answer travels back through the job's errand,
 * which belongs to the caller's lifetime. Failures arrive the same way, as an answer without a
 * response. On destruction the worker gets a short grace, after which its exchange is cancelled
 * and the remaining jobs are dropped.
 */
#include "platform/connection/ServiceConnection.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/host/Host.h"
#include "engine/net/HttpExchange.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Errand.h"
#include "platform/connection/LocalServer.h"

namespace Tarnvale::Platform {
namespace {

using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Enough for a last backup to reach a healthy server.
constexpr Duration GRACE_AT_QUIT{1};

struct Job {
    Server::Request request;
    std::string url;  // empty for this process
    std::string contentType;
    // Taken in `Send`, so the local server sees the time of the request and not the time at which
    // its turn came.
    DateTime hostTime;
    std::chrono::time_point<Steady, Duration> deadline;
    Errand errand;
    std::function<void(const ServiceAnswer&)> callback;
};

}  // namespace

// `mutex` guards `jobs`, `exchange` and `stopping`. The local server is used on the worker thread
// alone once that thread runs, so it needs no lock.
class ServiceConnection::Worker {
public:
    explicit Worker(const Host& host) : localServer(host), thread([this] { Run(); }) {}

    ~Worker() {
        // The wait releases the lock, so the worker can go on emptying the queue. `stopping` and
        // the cancellation then happen under the lock, which keeps `exchange` from changing in
        // between. The lock has to be released before the join, because the worker needs it to
        // leave its loop.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, GRACE_AT_QUIT, [this] { return jobs.empty(); });
        stopping = true;
        if (exchange) exchange->Cancel();
        lock.unlock();
        changed.notify_all();
        thread.join();
    }

    void Add(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        changed.notify_all();
    }

private:
    // A job stays at the front of the queue while it runs.
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            // The reference holds without the lock: adding to the back of a deque does not move
            // its elements, and only this thread removes them.
            Job& job = jobs.front();
            lock.unlock();
            // `Perform` runs here, on the worker thread, while the capture is being set up; the
            // closure with the finished answer is what the errand delivers.
            job.errand.Finish([answer = Perform(job), callback = std::move(job.callback)] { callback(answer); });
            lock.lock();
            jobs.pop_front();
            // Wakes the destructor too, which waits for an empty queue.
            changed.notify_all();
        }
    }

    ServiceAnswer Perform(const Job& job) {
        // The time spent in the queue counts. With a deadline of 10 seconds, a job that waited 7
        // has 3 left for its exchange, and one that waited 10 fails without being tried.
        const double secondsLeft = Duration(job.deadline - Steady::now()).count();
        if (secondsLeft <= 0) return {.failure = "The request timed out"};
        try {
            if (!job.url.empty()) return AskRemoteServer(job, secondsLeft);
            return {.response = localServer.Handle(job.request, job.hostTime)};
        } catch (const std::exception& failure) {
            // An exception that escaped the thread would end the process, so it becomes a failed
            // answer.
            return {.failure = failure.what()};
        }
    }

    ServiceAnswer AskRemoteServer(const Job& job, double seconds) {
        if (!IsAllowed(job.url)) return {.failure = "The server's address must be https, or http on this machine"};

        HttpExchange started({.method = job.request.method,
                              .url = job.url,
                              .headers = {{"Content-Type", job.contentType}},
                              .body = job.request.body,
                              .timeoutSeconds = seconds});
        SetExchange(&started);
        HttpResponse response = started.Await();
        // `started` lives on this stack frame, so the destructor must not find its address after
        // this.
        SetExchange(nullptr);
        // Status 0 means that no HTTP answer came. An error status such as 500 is still a
        // response, and the caller has to judge it.
        if (response.status == 0) return {.failure = response.error};
        return {.response = Server::Response{response.status, std::move(response.body)}};
    }

    // Names what a quit has to break off.
    void SetExchange(HttpExchange* underWay) {
        const std::lock_guard lock(mutex);
        exchange = underWay;
        // The destructor may have set `stopping` after this job began but before there was an
        // exchange to cancel. It is cancelled here instead, or the join would wait for the
        // timeout.
        if (exchange && stopping) exchange->Cancel();
    }

    LocalServer localServer;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    HttpExchange* exchange = nullptr;
    bool stopping = false;
    // Declared last, because the thread starts during construction and uses the members above.
    std::thread thread;
};

ServiceConnection::ServiceConnection() : worker(std::make_unique<Worker>(Host::Current())) {}

// Defined here because `Worker` is an incomplete type in the header.
ServiceConnection::~ServiceConnection() = default;

ServiceConnection& ServiceConnection::Current() {
    return Slot<ServiceConnection>();
}

void ServiceConnection::Send(Lifetime owner, Server::Request request,
                             std::function<void(const ServiceAnswer&)> callback, const ServiceRoute& route) {
    Errand errand(std::move(owner));
    if (!isReachable) return errand.Finish([callback = std::move(callback)] { callback({.failure = "No network"}); });
    const std::string server = AddressOf(route);
    std::string url = route.url.empty() && !server.empty() ? server + request.path : route.url;
    worker->Add({.request = std::move(request),
                 .url = std::move(url),
                 .contentType = route.contentType,
                 .hostTime = Host::Current().Now(),
                 .deadline = Steady::now() + Duration(route.deadlineSeconds.value_or(deadlineSeconds)),
                 .errand = std::move(errand),
                 .callback = std::move(callback)});
}

bool ServiceConnection::IsAllowed(std::string_view address) {
    const std::optional<Url> url = Url::Parse(address);
    return url && url->IsPrivate();
}

std::string ServiceConnection::AddressOf(const ServiceRoute& route) {
    const std::string& ofHost = Host::Current().ServerUrl();
    std::string address = ofHost.empty() ? route.server : ofHost;
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace Tarnvale::Platform
