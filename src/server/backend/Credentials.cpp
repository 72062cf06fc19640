/*
 * Turns the auth data of a request into the form in which it is stored. The auth type decides
 * which member serves as proof, and only a hash of that proof is kept.
 */
#include "server/backend/Credentials.h"

#include "server/Refusal.h"
#include "server/backend/Call.h"
#include "server/store/SecretHash.h"

namespace Tarnvale::Server {
namespace {

// The member of the auth data that shows the id to be the caller's own.
std::string_view ProofKey(std::string_view authType) {
    // An anonymous id is its own proof, so "id" appears as a key here.
    static constexpr std::pair<std::string_view, std::string_view> proofKeys[] = {
        {ANONYMOUS_AUTH_TYPE, "id"}, {"google", "auth_code"}, {"gpgames", "auth_code"},  {"facebook", "access_token"},
        {"gcenter", "sig"},          {"siwa", "idToken"},     {"xiaomi", "login_token"},
    };
    for (const auto& [type, key] : proofKeys) {
        if (type == authType) return key;
    }
    throw Refusal(ErrorCode::Malformed, "Unknown auth type");
}

}  // namespace

Credentials Credentials::Read(const Json& arguments) {
    const std::string& authType = ShortText(arguments, "authType");
    const std::string_view proofKey = ProofKey(authType);
    const Json& authData = arguments["authData"];
    // Tested ahead of `ShortText`, which would report a missing id as `Malformed`. An id that is
    // too long still ends there.
    if (authData["id"].StringOr("").empty()) {
        throw Refusal(ErrorCode::LinkedIdMissing, "Id is not provided for this service: " + authType);
    }
    // For an anonymous user both values come out as the same hash.
    return {authType, StoredId(authType, ShortText(authData, "id")), HashToken(ShortText(authData, proofKey))};
}

// A lookup by id has to pass through here too, or an anonymous id would be compared in plain form
// with a stored hash.
std::string Credentials::StoredId(std::string_view authType, std::string_view id) {
    return authType == ANONYMOUS_AUTH_TYPE ? HashToken(id) : std::string(id);
}

}  // namespace Tarnvale::Server
