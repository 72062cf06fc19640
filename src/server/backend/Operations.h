#pragma once

#include "server/backend/Call.h"

namespace Tarnvale::Server {

using Operation = Json (*)(const Call& call);

// The backend operation of that name. Throws Refusal when there is none.
Operation FindOperation(std::string_view name);

}  // namespace Tarnvale::Server
