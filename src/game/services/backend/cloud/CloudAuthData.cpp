/*
 * Writes auth data as log text and lists its fields for reading them from a text.
 */
#include "game/services/backend/cloud/CloudAuthData.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "game/services/LogText.h"

namespace Tarnvale::Tools::CloudWrapper {

// A new field that holds a credential has to go through Masked here, or it would be logged in
// full.
std::string CloudAuthData::ToString() const {
    using LogText::Masked;
    return fmt::format(
        "id: {} | access_token: {} | auth_code: {} | pKeyUrl: {} | sig: {} | salt: {} | timeStamp: {} | bid: {} | "
        "mode: {} | login_token: {} | idToken: {}",
        id, Masked(access_token), Masked(auth_code), pKeyUrl, Masked(sig), Masked(salt), timeStamp, bid, mode,
        Masked(login_token), Masked(idToken));
}

// GetAuthData fills the struct through these names, so they have to match the keys of the game
// service's text exactly.
void CloudAuthData::Fields(FieldList& f) {
    f("id", id);
    f("access_token", access_token);
    f("auth_code", auth_code);
    f("pKeyUrl", pKeyUrl);
    f("sig", sig);
    f("salt", salt);
    f("timeStamp", timeStamp);
    f("bid", bid);
    f("mode", mode);
    f("login_token", login_token);
    f("idToken", idToken);
}

}  // namespace Tarnvale::Tools::CloudWrapper
