#pragma once

#include <memory>

#include "engine/net/HttpMessage.h"

namespace Tarnvale {

// One request and its answer. The transfer starts at once on a thread of its own, so that no server and no name lookup
// can hold the caller beyond the deadline. Any thread may use it.
class HttpExchange {
public:
    explicit HttpExchange(HttpRequest request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    // Cancels what is still under way.
    ~HttpExchange();

    // Blocks until there is an answer, the deadline has passed or the exchange is cancelled.
    HttpResponse Await();

    void Cancel();

    // Until then, destroying the exchange may wait a moment for it.
    bool HasThreadEnded() const;

private:
    class Transfer;

    std::shared_ptr<Transfer> transfer;
};

}  // namespace Tarnvale
