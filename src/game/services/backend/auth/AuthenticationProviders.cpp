/*
 * Builds the auth record of each account type from its credentials. The functions are static and
 * leave the provider's stored record alone. "id" must keep its name: AuthID reads it, and the
 * sign-up check requires it and searches users by it.
 */
#include "game/services/backend/auth/AuthenticationProviders.h"

namespace Backend::Internal {

Json AnonymousAuthenticationProvider::GetAuthData(Text id) {
    return Json::Object{{"id", id}};
}

Json SocialNetworkAuthenticationProvider::GetAuthData(Text id, Text accessToken) {
    return Json::Object{{"id", id}, {"access_token", accessToken}};
}

Json GameCenterAuthenticationProvider::GetAuthData(Text id, Text publicKeyUrl, Text signature, Text salt,
                                                   Text timeStamp, Text bundleId) {
    return Json::Object{{"id", id},     {"pKeyUrl", publicKeyUrl}, {"sig", signature},
                        {"salt", salt}, {"timeStamp", timeStamp},  {"bid", bundleId}};
}

Json GoogleAuthenticationProvider::GetAuthData(Text id, Text authCode) {
    return Json::Object{{"id", id}, {"auth_code", authCode}};
}

// The token goes under "auth_code", the same key that the Google record uses.
Json GServicePlayerAuthenticationProvider::GetAuthData(Text id, Text accessToken) {
    return Json::Object{{"id", id}, {"auth_code", accessToken}};
}

Json OsSignInAuthenticationProvider::GetAuthData(Text id, Text idToken) {
    return Json::Object{{"id", id}, {"idToken", idToken}};
}

// BackendAgent passes "Debug" or "Release" as the mode.
Json XiaoMiAuthenticationProvider::GetAuthData(Text id, Text mode, Text loginToken) {
    return Json::Object{{"id", id}, {"mode", mode}, {"login_token", loginToken}};
}

}  // namespace Backend::Internal
