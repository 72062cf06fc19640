/*
 * Asks the time service for the time and turns its answer into either a time or the reason why
 * there is none, never both.
 */
#include "platform/time/ServerTime.h"

#include <fmt/core.h>

namespace Tarnvale::Platform {
namespace {

ServerTimeAnswer ReadTime(const ServiceAnswer& answer) {
    if (!answer.response) return {.error = answer.failure};
    // Checked before the body is parsed, so the text of an error page is reported by its status
    // and not as a malformed time.
    if (answer.response->status != 200) return {.error = fmt::format("HTTP status {}", answer.response->status)};
    if (const auto time = DateTime::Parse(answer.response->body)) return {.time = time};
    return {.error = "The answer is not a time"};
}

}  // namespace

void RequestServerTime(Lifetime owner, std::function<void(const ServerTimeAnswer&)> callback,
                       const ServiceRoute& route) {
    ServiceConnection::Current().Send(
        std::move(owner), {.method = "GET", .path = std::string(Server::TIME_PATH)},
        [callback = std::move(callback)](const ServiceAnswer& answer) { callback(ReadTime(answer)); }, route);
}

}  // namespace Tarnvale::Platform
