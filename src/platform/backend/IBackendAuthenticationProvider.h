#pragma once

#include <string>

#include "engine/assets/Json.h"

namespace Tarnvale::Platform {

// Holds the current user's auth data of one auth type. The backend client keeps it up to date, on the main thread.
class IBackendAuthenticationProvider {
public:
    virtual ~IBackendAuthenticationProvider() = default;

    virtual void Deauthenticate() = 0;
    virtual bool RestoreAuthentication(const Json& authData) = 0;
    virtual std::string AuthType() const = 0;
    // Empty when there is none.
    virtual std::string AuthID() const = 0;
    virtual Json& AuthData() = 0;
};

}  // namespace Tarnvale::Platform
