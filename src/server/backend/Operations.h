#pragma once

#include <functional>

#include "server/backend/Call.h"
#include "server/limits/PasswordGuard.h"

namespace Tarnvale::Server {

// Runs work on the store, inside a transaction of its own and under the store's lock.
using StoreReader = std::function<void(const std::function<void(UserStore&)>& work)>;

// What the slow half of a request works with.
struct Preparation {
    const Json& arguments;
    const ServerConfig& config;
    const StoreReader& read;
    PasswordGuard& passwords;
    const std::string& caller;
    DateTime now;
};

struct Operation {
    Json (*run)(const Call& call);
    // The slow half of the request, before its transaction and outside the store's lock: password hashes take long on
    // purpose, and would hold up every other player.
    Prepared (*prepare)(const Preparation& preparation) = nullptr;
};

// The backend operation of that name. Throws Refusal when there is none.
Operation FindOperation(std::string_view name);

}  // namespace Tarnvale::Server
