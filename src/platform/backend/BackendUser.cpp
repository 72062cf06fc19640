/*
 * Merges a server's answer into the local copy of a user and names the parts of that copy that are
 * stored. Both merging methods check that the answer is about the same user before they change
 * anything.
 */
#include "platform/backend/BackendUser.h"

#include "engine/assets/Fields.h"
#include "server/Protocol.h"

namespace Tarnvale::Platform {

void BackendUser::AdoptLinks(const Json& answer) {
    if (objectId.empty() || answer["objectId"].AsString() != objectId) throw JsonError("expected this user");
    // The answer's links replace the old ones as a whole, so a link it does not list is gone.
    Json links = answer["authData"].Members();
    // Only this device knows the anonymous id.
    if (links.Find(Server::ANONYMOUS_AUTH_TYPE) && IsLinked(Server::ANONYMOUS_AUTH_TYPE)) {
        links.Set(Server::ANONYMOUS_AUTH_TYPE, authData[Server::ANONYMOUS_AUTH_TYPE]);
    }
    authData = std::move(links);
}

void BackendUser::AdoptLinksAndFields(const Json& answer) {
    // Read into a local first, so that an answer refused here or by `AdoptLinks` leaves the user
    // untouched.
    Json fetched = answer["fields"].Members();
    AdoptLinks(answer);
    fields = std::move(fetched);
    isDataAvailable = true;
}

void BackendUser::Fields(FieldList& f) {
    f("objectId", objectId);
    f("sessionToken", sessionToken);
    f("authData", authData);
}

}  // namespace Tarnvale::Platform
