#pragma once

#include <stdexcept>

#include "server/Protocol.h"

namespace Tarnvale::Server {

// Thrown to turn a request down; whatever it had written is undone. The message goes to the caller.
struct Refusal : std::runtime_error {
    Refusal(ErrorCode code, const std::string& message) : runtime_error(message), code(code) {}

    ErrorCode code;
};

}  // namespace Tarnvale::Server
