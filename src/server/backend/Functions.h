#pragma once

#include "server/backend/Call.h"

namespace Tarnvale::Server {

// Runs the server function of that name. Throws Refusal when there is none.
Json RunFunction(const Call& call, std::string_view name, const Json& parameters);

}  // namespace Tarnvale::Server
