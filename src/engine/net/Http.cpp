#include "engine/net/Http.h"

#include <atomic>
#include <list>
#include <thread>

#include "engine/net/HttpExchange.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Errand.h"

namespace Tarnvale::Http {
namespace {

using Callback = std::function<void(const HttpResponse&)>;

// An exchange, and the thread that waits for it on behalf of the main thread.
class Call {
public:
    Call(Lifetime caller, HttpRequest request, Callback done)
        : owner(std::move(caller)),
          exchange(std::move(request)),
          waiter(&Call::Wait, this, Errand(owner), std::move(done)) {}

    ~Call() {
        exchange.Cancel();
        waiter.join();
    }

    void CancelIfOrphaned() {
        if (owner.IsOver()) exchange.Cancel();
    }

    bool HasEnded() const { return isAnswered && exchange.HasThreadEnded(); }

private:
    void Wait(const Errand& errand, Callback done) {
        errand.Finish([done = std::move(done), response = exchange.Await()] { done(response); });
        isAnswered = true;
    }

    Lifetime owner;
    HttpExchange exchange;
    std::atomic<bool> isAnswered = false;
    std::thread waiter;
};

// The calls of the running engine. One is dropped only once that cannot hold up the frame.
class Calls {
public:
    Calls() {
        Engine::Current().AddStep(Phase::EndOfFrame, Engine::Current().UntilEnded(), [this] { Tidy(); });
    }

    std::list<Call> underWay;

private:
    void Tidy() {
        for (Call& call : underWay) call.CancelIfOrphaned();
        underWay.remove_if([](const Call& call) { return call.HasEnded(); });
    }
};

}  // namespace

void Send(Lifetime owner, HttpRequest request, Callback done) {
    Slot<Calls>().underWay.emplace_back(std::move(owner), std::move(request), std::move(done));
}

HttpResponse SendAndWait(HttpRequest request) {
    return HttpExchange(std::move(request)).Await();
}

}  // namespace Tarnvale::Http
