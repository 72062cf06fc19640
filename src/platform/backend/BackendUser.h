#pragma once

#include <string>

#include "engine/assets/Json.h"

namespace Tarnvale {
class FieldList;
}

namespace Tarnvale::Platform {

// The signed-in user, as far as this device knows it.
struct BackendUser {
    std::string objectId;
    std::string sessionToken;
    // {"id": ...} by auth type. No proof is kept.
    Json authData = Json::Object();

    // These two are not kept between runs, so an old copy is never taken for the server's.
    Json fields = Json::Object();
    bool isDataAvailable = false;

    bool IsAuthenticated() const { return !sessionToken.empty(); }
    bool IsLinked(std::string_view authType) const { return authData.Find(authType) != nullptr; }

    // Take over what a server's answer says of this user. They throw JsonError when it is about anything else.
    void AdoptLinks(const Json& answer);
    void AdoptLinksAndFields(const Json& answer);

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Platform
