#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Json.h"

namespace Tarnvale::Server {

// The auth data of a request, in the form in which it is stored.
struct Credentials {
    std::string authType;
    std::string authId;
    std::string proofHash;

    // From the arguments "authType" and "authData". Throws Refusal.
    static Credentials Read(const Json& arguments);

    static std::string StoredId(std::string_view authType, std::string_view id);
};

}  // namespace Tarnvale::Server
