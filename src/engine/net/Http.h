#pragma once

#include <functional>

#include "engine/net/HttpMessage.h"
#include "engine/reactive/Lifetime.h"

namespace Tarnvale::Http {

// Never blocks. `done` runs on the main thread at the start of a later frame, whether the request succeeded or not.
// When the owner or the engine ends first, the request is cancelled and `done` is not called.
void Send(Lifetime owner, HttpRequest request, std::function<void(const HttpResponse&)> done);

// For a worker thread; it needs no engine. A worker that is joined at the quit holds an HttpExchange instead, which
// can be cancelled.
HttpResponse SendAndWait(HttpRequest request);

}  // namespace Tarnvale::Http
