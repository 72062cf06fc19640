/*
 * Carries out the account calls for any auth type on the backend client. Sign-up is a login with a
 * check in front: it requires an id, asks the server how many users hold it, and goes on only when
 * the count is 0. Linking and unlinking share one client call.
 */
#include "game/services/backend/auth/BackendAuthUtils.h"

#include "engine/crypto/Crypto.h"
#include "platform/backend/BackendClient.h"

namespace Backend::BackendAuthUtils {

using Tarnvale::Platform::BackendClient;
using Tarnvale::Server::ErrorCode;

namespace {

// Wraps a refusal in an already failed task, so callers handle it like a failure from the server.
BackendTask Refused(ErrorCode code, std::string message) {
    return BackendTask::Failed({static_cast<int>(code), std::move(message)});
}

}  // namespace

// Registers the same provider objects that the Family helpers read, so both see one record for
// each type.
void Initialize() {
    BackendClient& client = BackendClient::Current();
    client.RegisterProvider(Anonymous::provider());
    client.RegisterProvider(SocialNetwork::provider());
    client.RegisterProvider(GameCenter::provider());
    client.RegisterProvider(GServicePlayer::provider());
    client.RegisterProvider(XiaoMi::provider());
    client.RegisterProvider(OsSignIn::provider());
    client.RegisterProvider(Google::provider());
}

// For "google" the field searched is "authData.google.id"; a count of 0 gives true, a count of 1
// gives false.
BackendTask CheckAccountIsNull(Text authType, Text id) {
    return BackendClient::Current().CountUsers("authData." + authType + ".id", id).Then([](const Json& count) {
        return BackendTask::Succeeded(count.AsInt() == 0);
    });
}

BackendTask SignUpWithAuthDataAsync(Text authType, const Json& authData, std::stop_token cancellation) {
    if (!authData.Find("id")) {
        return Refused(ErrorCode::LinkedIdMissing, "Id is not provided for this service: " + authType);
    }
    // The lambda captures by copy because it runs after this function has returned, when the
    // referenced arguments may be gone.
    return CheckAccountIsNull(authType, authData["id"].StringOr("")).Then([=](const Json& isFree) {
        if (!isFree.AsBool()) return Refused(ErrorCode::AccountAlreadyLinked, "Account already Linked!");
        return LogInWithAuthDataAsync(authType, authData, cancellation);
    });
}

BackendTask LogInWithAuthDataAsync(Text authType, const Json& authData, std::stop_token cancellation) {
    return BackendClient::Current().LogInWith(authType, authData, cancellation);
}

BackendTask LinkWithAuthDataAsync(Text authType, const Json& authData, std::stop_token cancellation) {
    return BackendClient::Current().LinkWith(authType, authData, cancellation);
}

// An empty Json in place of the auth data is what removes the link.
BackendTask UnlinkWithAuthProviderAsync(Text authType, std::stop_token cancellation) {
    return LinkWithAuthDataAsync(authType, Json(), cancellation);
}

bool IsCurrentUserLinked(Text authType) {
    const auto* user = BackendClient::Current().CurrentUser();
    return user && user->IsLinked(authType);
}

// Goes straight to LogIn: a new GUID is not expected to have a holder, so the counting request is
// left out.
BackendTask SignUpAnonymousAsync(std::stop_token cancellation) {
    return Anonymous::LogIn(Tarnvale::Crypto::NewGuid(), cancellation);
}

BackendTask SignUpAnonymousAsync(Text id, std::stop_token cancellation) {
    return Anonymous::SignUp(id, cancellation);
}

BackendTask SignUpAnonymousAsync(const Json& authData, std::stop_token cancellation) {
    return Anonymous::SignUp(authData, cancellation);
}

}  // namespace Backend::BackendAuthUtils
