#pragma once

#include <string>

namespace Tarnvale {
class FieldList;
}

namespace Tarnvale::Tools::CloudWrapper {

// The game service's auth data. This platform fills `id` and `auth_code`; the rest are other providers' shapes.
struct CloudAuthData {
    std::string id;
    std::string access_token;
    std::string auth_code;
    std::string pKeyUrl;
    std::string sig;
    std::string salt;
    std::string timeStamp;
    std::string bid;
    std::string mode;
    std::string login_token;
    std::string idToken;

    // With the credentials masked.
    std::string ToString() const;

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Tools::CloudWrapper
