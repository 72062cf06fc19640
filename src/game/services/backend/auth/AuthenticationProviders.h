/*
 * Holds the auth record of each account type behind the interface that the backend client works
 * with. The template supplies the shared behaviour and takes its auth type from the template
 * argument, so the derived structs add only the builder for their own record. Building a record
 * does not store it; that happens through RestoreAuthentication or the reference from AuthData.
 */
#pragma once

#include "game/services/backend/BackendDefinition.h"
#include "platform/backend/IBackendAuthenticationProvider.h"

// One provider for each account type. `GetAuthData` builds the record that the backend expects of that type.
namespace Backend::Internal {

using Tarnvale::Json;
using Text = const std::string&;

template <BackendAccountType type>
class AuthenticationProvider : public Tarnvale::Platform::IBackendAuthenticationProvider {
public:
    // With the record gone, AuthID has no id left to give and falls back to an empty text.
    void Deauthenticate() override { authData = Json(); }

    // Replaces the whole record and accepts any content.
    bool RestoreAuthentication(const Json& restored) override {
        authData = restored;
        return true;
    }

    std::string AuthType() const override { return BackendDefinition::convertAccountTypeToString(type); }
    std::string AuthID() const override { return authData["id"].StringOr(""); }
    // A mutable reference to the member itself: it also shows what a later restore or
    // Deauthenticate assigns.
    Json& AuthData() override { return authData; }

private:
    Json authData;
};

struct AnonymousAuthenticationProvider : AuthenticationProvider<BackendAccountType::ANONYMOUS> {
    static Json GetAuthData(Text id);
};

struct SocialNetworkAuthenticationProvider : AuthenticationProvider<BackendAccountType::SOCIAL_NETWORK> {
    static Json GetAuthData(Text id, Text accessToken);
};

struct GameCenterAuthenticationProvider : AuthenticationProvider<BackendAccountType::GAME_CENTER> {
    static Json GetAuthData(Text id, Text publicKeyUrl, Text signature, Text salt, Text timeStamp, Text bundleId);
};

struct GoogleAuthenticationProvider : AuthenticationProvider<BackendAccountType::GOOGLE> {
    static Json GetAuthData(Text id, Text authCode);
};

struct GServicePlayerAuthenticationProvider : AuthenticationProvider<BackendAccountType::GSERVICE_PLAYER> {
    static Json GetAuthData(Text id, Text accessToken);
};

struct OsSignInAuthenticationProvider : AuthenticationProvider<BackendAccountType::OS_SIGN_IN> {
    static Json GetAuthData(Text id, Text idToken);
};

struct XiaoMiAuthenticationProvider : AuthenticationProvider<BackendAccountType::XIAO_MI> {
    static Json GetAuthData(Text id, Text mode, Text loginToken);
};

}  // namespace Backend::Internal
