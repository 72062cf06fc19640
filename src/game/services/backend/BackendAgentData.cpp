/*
 * Puts the agent's connection and login checks in front of the backend client's user and
 * configuration calls. Methods with a callback start their task through run once the checks pass;
 * the field accessors work on the client at once.
 */
#include "game/services/backend/BackendAgent.h"
#include "platform/backend/BackendClient.h"

namespace Backend {

using Tarnvale::Json;
using Tarnvale::Platform::BackendClient;

void BackendAgent::syncCurrentUser(Callback callback) {
    if (!checkHasInternet(callback) || !checkIsUserLogin(callback)) return;
    run(callback, [] { return BackendClient::Current().Fetch(); });
}

void BackendAgent::saveUserData(Callback callback) {
    if (!checkHasInternet(callback) || !checkIsUserLogin(callback) || !checkIsUserAuthenticated(callback)) return;
    run(callback, [] { return BackendClient::Current().Save(); });
}

void BackendAgent::logoutCurrentUser(Callback callback) {
    if (!checkHasInternet(callback) || !checkIsUserLogin(callback)) return;
    run(callback, [] { return BackendClient::Current().LogOut(); });
}

void BackendAgent::syncConfigFile(Callback callback) {
    // Needs no login, unlike the user calls above.
    if (checkHasInternet(callback)) run(callback, [] { return BackendClient::Current().FetchConfig(); });
}

Json BackendAgent::getUserData(std::string_view key) const {
    // IsCurrentUserLinked treats CurrentUser as nullable, so the dereference below relies on this
    // guard. A refused read gives an empty Json.
    if (!IsConnectionReachable() || !IsUserDataAuthenticated()) return {};
    return BackendClient::Current().CurrentUser()->fields[key];
}

bool BackendAgent::setUserData(std::string_view key, Json value) {
    if (!IsConnectionReachable() || !IsUserDataAuthenticated()) return false;
    // True means that the field was set; Save is started separately, by saveUserData.
    BackendClient::Current().SetField(key, std::move(value));
    return true;
}

const Json& BackendAgent::currentBackendConfig() const {
    return BackendClient::Current().CurrentConfig();
}

}  // namespace Backend
