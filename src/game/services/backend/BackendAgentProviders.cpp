/*
 * Gives each external account provider the same four operations: sign up, sign in, link, and
 * update of the linked auth data. A method hands signInAs, linkTo or updateLinkTo the account
 * type, the credential texts, the callback and a lambda that starts the matching BackendAuthUtils
 * call. The lambdas capture the parameters by reference, so the helper has to invoke them before
 * the method returns. BackendAuthUtils does not look for empty credentials, which is why the texts
 * are also listed apart from the lambda.
 */
#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/auth/BackendAuthUtils.h"

namespace Backend {

using namespace BackendAuthUtils;
using enum BackendAccountType;

namespace {

// The texts end up as the "mode" value of the auth record, so they are part of what the backend
// receives.
std::string XiaoMiMode(bool isDebug) {
    return isDebug ? "Debug" : "Release";
}

}  // namespace

// Shares signInAs with the sign-in below; only the backend call differs. The sign-up call first
// counts the users that hold the id and refuses when there is one.
void BackendAgent::signUpSocialNetwork(Text id, Text accessToken, Callback callback) {
    signInAs(SOCIAL_NETWORK, {id, accessToken}, callback, [&] { return SignUpSocialNetworkAsync(id, accessToken); });
}

// Logs in without that count, since an id that already has an account is the normal case here.
void BackendAgent::signInSocialNetwork(Text id, Text accessToken, Callback callback) {
    signInAs(SOCIAL_NETWORK, {id, accessToken}, callback, [&] { return LogInSocialNetworkAsync(id, accessToken); });
}

// Adds the auth data to the current user instead of switching to another account.
void BackendAgent::linkUserSocialNetwork(Text id, Text accessToken, Callback callback) {
    linkTo(SOCIAL_NETWORK, {id, accessToken}, callback, [&] { return LinkSocialNetworkAsync(id, accessToken); });
}

// Makes the same Link call as linkUserSocialNetwork; the difference lies in going through
// updateLinkTo instead of linkTo.
void BackendAgent::updateSocialNetworkAuthData(Text id, Text accessToken, Callback callback) {
    updateLinkTo(SOCIAL_NETWORK, {id, accessToken}, callback, [&] { return LinkSocialNetworkAsync(id, accessToken); });
}

// The six texts share one type, so the compiler cannot notice two of them swapped. Their order
// must match GameCenterAuthenticationProvider::GetAuthData, both here and in the three methods
// that follow.
void BackendAgent::signUpGameCenter(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId,
                                    Callback callback) {
    signInAs(GAME_CENTER, {id, keyUrl, signature, salt, time, bundleId}, callback,
             [&] { return SignUpGameCenterAsync(id, keyUrl, signature, salt, time, bundleId); });
}

void BackendAgent::signInGameCenter(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId,
                                    Callback callback) {
    signInAs(GAME_CENTER, {id, keyUrl, signature, salt, time, bundleId}, callback,
             [&] { return LoginGameCenterAsync(id, keyUrl, signature, salt, time, bundleId); });
}

void BackendAgent::linkUserGameCenter(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId,
                                      Callback callback) {
    linkTo(GAME_CENTER, {id, keyUrl, signature, salt, time, bundleId}, callback,
           [&] { return LinkGameCenterAsync(id, keyUrl, signature, salt, time, bundleId); });
}

void BackendAgent::updateGameCenterAuthData(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId,
                                            Callback callback) {
    updateLinkTo(GAME_CENTER, {id, keyUrl, signature, salt, time, bundleId}, callback,
                 [&] { return LinkGameCenterAsync(id, keyUrl, signature, salt, time, bundleId); });
}

// The code is sent under "auth_code", next to the id.
void BackendAgent::signUpGoogle(Text id, Text authCode, Callback callback) {
    signInAs(GOOGLE, {id, authCode}, callback, [&] { return SignUpGoogleAsync(id, authCode); });
}

void BackendAgent::signInGoogle(Text id, Text authCode, Callback callback) {
    signInAs(GOOGLE, {id, authCode}, callback, [&] { return LoginGoogleAsync(id, authCode); });
}

void BackendAgent::linkUserGoogle(Text id, Text authCode, Callback callback) {
    linkTo(GOOGLE, {id, authCode}, callback, [&] { return LinkGoogleAsync(id, authCode); });
}

void BackendAgent::updateGoogleAuthData(Text id, Text authCode, Callback callback) {
    updateLinkTo(GOOGLE, {id, authCode}, callback, [&] { return LinkGoogleAsync(id, authCode); });
}

// The record has the same shape as Google's but is kept under another auth type, so an id held
// there does not block a sign-up here.
void BackendAgent::signUpGServicePlayer(Text id, Text authCode, Callback callback) {
    signInAs(GSERVICE_PLAYER, {id, authCode}, callback, [&] { return SignUpGServicePlayerAsync(id, authCode); });
}

void BackendAgent::signInGServicePlayer(Text id, Text authCode, Callback callback) {
    signInAs(GSERVICE_PLAYER, {id, authCode}, callback, [&] { return LogInGServicePlayerAsync(id, authCode); });
}

void BackendAgent::linkUserGServicePlayer(Text id, Text authCode, Callback callback) {
    linkTo(GSERVICE_PLAYER, {id, authCode}, callback, [&] { return LinkGServicePlayerAsync(id, authCode); });
}

void BackendAgent::updateGServicePlayerAuthData(Text id, Text authCode, Callback callback) {
    updateLinkTo(GSERVICE_PLAYER, {id, authCode}, callback, [&] { return LinkGServicePlayerAsync(id, authCode); });
}

// The token goes out as "idToken", a key of its own rather than the "auth_code" of the two
// providers above.
void BackendAgent::signUpOsSignIn(Text id, Text idToken, Callback callback) {
    signInAs(OS_SIGN_IN, {id, idToken}, callback, [&] { return SignUpOsSignInAsync(id, idToken); });
}

void BackendAgent::signInOsSignIn(Text id, Text idToken, Callback callback) {
    signInAs(OS_SIGN_IN, {id, idToken}, callback, [&] { return LoginOsSignInAsync(id, idToken); });
}

void BackendAgent::linkUserOsSignIn(Text id, Text idToken, Callback callback) {
    linkTo(OS_SIGN_IN, {id, idToken}, callback, [&] { return LinkOsSignInAsync(id, idToken); });
}

void BackendAgent::updateOsSignInAuthData(Text id, Text idToken, Callback callback) {
    updateLinkTo(OS_SIGN_IN, {id, idToken}, callback, [&] { return LinkOsSignInAsync(id, idToken); });
}

// isDebug stays out of the credential list: it becomes "Debug" or "Release" and so can never be
// empty.
void BackendAgent::signUpXiaoMi(Text id, bool isDebug, Text loginToken, Callback callback) {
    signInAs(XIAO_MI, {id, loginToken}, callback,
             [&] { return SignUpXiaoMiAsync(id, XiaoMiMode(isDebug), loginToken); });
}

void BackendAgent::signInXiaoMi(Text id, bool isDebug, Text loginToken, Callback callback) {
    signInAs(XIAO_MI, {id, loginToken}, callback,
             [&] { return LogInXiaoMiAsync(id, XiaoMiMode(isDebug), loginToken); });
}

void BackendAgent::linkUserXiaoMi(Text id, bool isDebug, Text loginToken, Callback callback) {
    linkTo(XIAO_MI, {id, loginToken}, callback, [&] { return LinkXiaoMiAsync(id, XiaoMiMode(isDebug), loginToken); });
}

// The mode is part of the record that Link sends, so an update has to pass the flag again along
// with the new token.
void BackendAgent::updateXiaoMiAuthData(Text id, bool isDebug, Text loginToken, Callback callback) {
    updateLinkTo(XIAO_MI, {id, loginToken}, callback,
                 [&] { return LinkXiaoMiAsync(id, XiaoMiMode(isDebug), loginToken); });
}

}  // namespace Backend
