/*
 * Offers sign-up, login, link and unlink for each account provider under its own set of names.
 * Family binds the general functions to one provider: it builds the record from the credentials,
 * adds the provider's auth type and forwards both. The names at the end are plain aliases for
 * members of those families, so a change in Family reaches every provider. Initialize has to run
 * before the client can find the providers.
 */
#pragma once

#include <stop_token>

#include "engine/scene/Engine.h"
#include "game/services/backend/auth/AuthenticationProviders.h"
#include "platform/backend/BackendTask.h"

// The backend client's account calls, for any auth type and for each provider. Nothing here checks for a current user,
// the network or empty credentials: BackendAgent does.
namespace Backend::BackendAuthUtils {

using Internal::Text;
using Tarnvale::Json;
using Tarnvale::Platform::BackendTask;

// Registers the providers with the backend client.
void Initialize();

// Its result is true when nobody holds the id.
BackendTask CheckAccountIsNull(Text authType, Text id);

// Refuses an id that somebody holds.
BackendTask SignUpWithAuthDataAsync(Text authType, const Json& authData, std::stop_token cancellation = {});
BackendTask LogInWithAuthDataAsync(Text authType, const Json& authData, std::stop_token cancellation = {});
BackendTask LinkWithAuthDataAsync(Text authType, const Json& authData, std::stop_token cancellation = {});
// Takes no auth data, since unlinking sends an empty record.
BackendTask UnlinkWithAuthProviderAsync(Text authType, std::stop_token cancellation = {});
bool IsCurrentUserLinked(Text authType);

// The calls above for one provider, whose `GetAuthData` takes `Credentials`.
template <class Provider, class... Credentials>
struct Family {
    // Initialize registers the object returned here, so Id reads the record that the client works
    // with.
    static Provider& provider() { return Tarnvale::Slot<Provider>(); }

    // Takes the provider's credentials, or finished auth data.
    template <BackendTask (*operation)(Text, const Json&, std::stop_token)>
    struct Call {
        // Credentials belongs to Family and is not deduced here, which is what lets the
        // cancellation parameter follow the pack. The texts are references, but the record is
        // built before the call returns.
        BackendTask operator()(Credentials... credentials, std::stop_token cancellation = {}) const {
            return (*this)(Provider::GetAuthData(credentials...), cancellation);
        }
        // Both overloads end here. LogIn for Google with id "7" and code "c" becomes the operation
        // for "google" with {"id": "7", "auth_code": "c"}.
        BackendTask operator()(const Json& authData, std::stop_token cancellation = {}) const {
            return operation(provider().AuthType(), authData, cancellation);
        }
    };

    struct UnlinkCall {
        BackendTask operator()(std::stop_token cancellation = {}) const {
            return UnlinkWithAuthProviderAsync(provider().AuthType(), cancellation);
        }
    };

    // Objects rather than functions, so that an alias keeps both overloads and the default
    // cancellation argument; a function pointer would lose them.
    static constexpr Call<SignUpWithAuthDataAsync> SignUp{};
    static constexpr Call<LogInWithAuthDataAsync> LogIn{};
    static constexpr Call<LinkWithAuthDataAsync> Link{};
    static constexpr UnlinkCall Unlink{};
    // Asks the current user, while Id below reads the provider's own record. Neither answer stands
    // in for the other.
    static bool IsLinked() { return IsCurrentUserLinked(provider().AuthType()); }
    static std::string Id() { return provider().AuthID(); }
};

using Anonymous = Family<Internal::AnonymousAuthenticationProvider, Text>;
// With a new random id: how the guest account is made.
BackendTask SignUpAnonymousAsync(std::stop_token cancellation = {});
// Unlike the version without an id, these two go through SignUp, so an id that somebody holds is
// refused.
BackendTask SignUpAnonymousAsync(Text id, std::stop_token cancellation = {});
BackendTask SignUpAnonymousAsync(const Json& authData, std::stop_token cancellation = {});
inline constexpr auto LogInAnonymousAsync = Anonymous::LogIn;
// Here auto yields a function pointer, which loses nothing because Id has no overloads or default
// arguments.
inline constexpr auto GetAnonymousID = Anonymous::Id;

using SocialNetwork = Family<Internal::SocialNetworkAuthenticationProvider, Text, Text>;
// The first text is the id and the second the access token, in the order of the provider's
// GetAuthData.
inline constexpr auto SignUpSocialNetworkAsync = SocialNetwork::SignUp;
inline constexpr auto LogInSocialNetworkAsync = SocialNetwork::LogIn;
inline constexpr auto LinkSocialNetworkAsync = SocialNetwork::Link;
inline constexpr auto UnlinkSocialNetworkAsync = SocialNetwork::Unlink;
inline constexpr auto IsCurrentUserLinkedSocialNetwork = SocialNetwork::IsLinked;
inline constexpr auto GetSocialNetworkID = SocialNetwork::Id;

using GameCenter = Family<Internal::GameCenterAuthenticationProvider, Text, Text, Text, Text, Text, Text>;
// Takes id, key URL, signature, salt, time and bundle id, all of one type, so only their order
// tells them apart.
inline constexpr auto SignUpGameCenterAsync = GameCenter::SignUp;
inline constexpr auto LoginGameCenterAsync = GameCenter::LogIn;
inline constexpr auto LinkGameCenterAsync = GameCenter::Link;
inline constexpr auto UnlinkGameCenterAsync = GameCenter::Unlink;
inline constexpr auto IsCurrentUserLinkedGameCenter = GameCenter::IsLinked;
inline constexpr auto GetGameCenterID = GameCenter::Id;

using Google = Family<Internal::GoogleAuthenticationProvider, Text, Text>;
// Takes the id and the auth code. The same pattern holds for the families below, each with its own
// auth type and record keys.
inline constexpr auto SignUpGoogleAsync = Google::SignUp;
inline constexpr auto LoginGoogleAsync = Google::LogIn;
inline constexpr auto LinkGoogleAsync = Google::Link;
inline constexpr auto UnlinkGoogleAsync = Google::Unlink;
inline constexpr auto IsCurrentUserLinkedGoogle = Google::IsLinked;
inline constexpr auto GetGoogleID = Google::Id;

using GServicePlayer = Family<Internal::GServicePlayerAuthenticationProvider, Text, Text>;
// Called like the Google family, but the records lie under "gpgames" instead of "google", so a
// link to one is no link to the other.
inline constexpr auto SignUpGServicePlayerAsync = GServicePlayer::SignUp;
inline constexpr auto LogInGServicePlayerAsync = GServicePlayer::LogIn;
inline constexpr auto LinkGServicePlayerAsync = GServicePlayer::Link;
inline constexpr auto UnlinkGServicePlayerAsync = GServicePlayer::Unlink;
inline constexpr auto IsCurrentUserLinkedGServicePlayer = GServicePlayer::IsLinked;
inline constexpr auto GetGServicePlayerID = GServicePlayer::Id;

using OsSignIn = Family<Internal::OsSignInAuthenticationProvider, Text, Text>;
// The second text is the identity token, sent as "idToken".
inline constexpr auto SignUpOsSignInAsync = OsSignIn::SignUp;
inline constexpr auto LoginOsSignInAsync = OsSignIn::LogIn;
inline constexpr auto LinkOsSignInAsync = OsSignIn::Link;
inline constexpr auto UnlinkOsSignInAsync = OsSignIn::Unlink;
inline constexpr auto IsCurrentUserLinkedOsSignIn = OsSignIn::IsLinked;
inline constexpr auto GetOsSignInID = OsSignIn::Id;

using XiaoMi = Family<Internal::XiaoMiAuthenticationProvider, Text, Text, Text>;
// Takes id, mode and login token; the mode is a text in the middle, not the bool that BackendAgent
// receives.
inline constexpr auto SignUpXiaoMiAsync = XiaoMi::SignUp;
inline constexpr auto LogInXiaoMiAsync = XiaoMi::LogIn;
inline constexpr auto LinkXiaoMiAsync = XiaoMi::Link;
inline constexpr auto UnlinkXiaoMiAsync = XiaoMi::Unlink;
inline constexpr auto IsCurrentUserLinkedXiaoMi = XiaoMi::IsLinked;
inline constexpr auto GetXiaoMiID = XiaoMi::Id;

}  // namespace Backend::BackendAuthUtils
