/*
 * Signs the player in to the backend and ties that user to the game-service account. A request to
 * BackendAgent gets a callback that lasts for the whole run and a step that logs the answer and
 * passes it on. Signing in or linking through the game service first fetches auth data in
 * WithAuthData, then sends its id and auth code. ConnectGameServiceToBackend chooses between
 * signing in, linking, relogin and leaving things as they are, and its paths meet again in
 * CompleteConnection.
 */
#include "game/services/backend/cloud/BackendAuthenticator.h"

#include "game/services/LogText.h"
#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/cloud/GameServiceAuthenticator.h"
#include "game/services/backend/cloud/Logger.h"
#include "game/services/backend/cloud/Utility.h"
#include "platform/account/DeviceAccount.h"

namespace Tarnvale::Tools::CloudWrapper::BackendAuthenticator {

using namespace Backend;
using namespace Utility;

namespace {

// Returns the answer unchanged, so that a condition can be logged and tested in one expression.
bool Logged(fmt::format_string<std::string_view> question, bool answer) {
    Logger::PrintLog(question, LogText::Of(answer));
    return answer;
}

// The step is queued, so signInCallback runs from the dispatcher and not inside the call that
// brings the answer. That also holds when WithAuthData answers this handler itself.
onBEDelegate OnBackendSignInDone(const SignInCallback& signInCallback) {
    const auto step = [signInCallback](BECode code, BackendErrorCode error, const std::string& content) {
        Logger::PrintLog("Sign in Done... _code {}, backenderrcode {}, _content {}", EnumName(code), error, content);
        signInCallback(code);
    };
    return {WholeRun(), Queued(step)};
}

// Not queued, unlike the sign-in handler: linkCallback runs inside the call that delivers the
// answer. For a connect begun by CloudInstance, the completion it passes in does the queueing.
onBEDelegate OnLinkDone(const LinkCallback& linkCallback) {
    const auto step = [linkCallback](BECode code, BackendErrorCode error, const std::string& content) {
        Logger::PrintLog("Link done.. code {}, _backendErrCode {}, _content {}", EnumName(code), error, content);
        linkCallback(code, error);
    };
    return {WholeRun(), step};
}

// Hands the game service's auth data to `use`; without any, answers `done` itself.
void WithAuthData(const onBEDelegate& done, std::function<void(const CloudAuthData&)> use) {
    // Either `done` is answered here or `use` takes over and must see that it is answered; the two
    // never both happen for one request.
    const auto step = [done, use](const std::optional<CloudAuthData>& authData) {
        if (!authData) return done(BECode::BE_CANCELLED, NO_BACKEND_ERROR, "Auth Data is Empty");
        use(*authData);
    };
    GameServiceAuthenticator::GetAuthData({WholeRun(), step});
}

// A handler for any answer.
auto Completing(const Action& connectBackendCallback) {
    // Taking any arguments lets one handler serve the sign-in callback, the link callback and a
    // plain call. The codes are dropped, so a refused link completes just like a successful one.
    return [connectBackendCallback](const auto&...) { CompleteConnection(connectBackendCallback); };
}

// Keeps the current user when the game-service account is free, and gives that user up for the
// account's holder when it is taken.
void LinkUnlessUsed(const Action& connectBackendCallback) {
    const auto decide = [complete = Completing(connectBackendCallback)](bool isUsed) {
        if (!isUsed) return LinkToBackend({WholeRun(), complete});
        Logger::PrintLog("Game service account is already linked to other backend user. Relogin...");
        ReloginBackend({WholeRun(), complete});
    };
    CheckIsGameServiceAccountUsed({WholeRun(), decide});
}

}  // namespace

std::string UserId() {
    return BackendAgent::Instance().CurrentObjectId();
}

bool IsConnectedToBackend() {
    return BackendAgent::Instance().IsCurrentUserAvailable();
}

bool IsAccountLinkedToAuthProvider() {
    const bool isLinked = BackendAgent::Instance().isUserLinked(GetBackendAccountType());
    Logger::PrintLog("is User linked with {}: {}", EnumName(GetBackendAccountType()), LogText::Of(isLinked));
    return isLinked;
}

std::string LinkedId() {
    return BackendAgent::Instance().getLinkedID(GetBackendAccountType());
}

// Anything but a JSON string gives nullopt: a number does, while an empty string comes back as an
// empty text. The StringOr default serves the log line only.
std::optional<std::string> UserData() {
    const Json data = BackendAgent::Instance().getUserData(DATA_FIELD_KEY);
    Logger::PrintLog("Get User Data of key data = {}", data.StringOr(""));
    if (!data.IsString()) return std::nullopt;
    return data.AsString();
}

void SetUserData(const std::string& text) {
    Logger::PrintLog("Set User Data of key data, value {}", text);
    BackendAgent::Instance().setUserData(DATA_FIELD_KEY, text);
}

void SignUpAnonymousLogin(const SignInCallback& signInCallback) {
    BackendAgent::Instance().signUpAnonymous(OnBackendSignInDone(signInCallback));
}

// Without a game-service login nothing changes. With one, a missing backend user is signed in, an
// unlinked user goes to LinkUnlessUsed, and a linked user is kept only if the ids match. For
// example, a user linked to "A" while the game service is logged in as "B" is logged out and
// signed in again with the auth data of "B".
void ConnectGameServiceToBackend(const Action& connectBackendCallback) {
    const auto complete = Completing(connectBackendCallback);
    const bool isSignedIn = GameServiceAuthenticator::IsGameServiceLoggedIn();

    if (!Logged("Check Backend Acc Exists : {}", IsConnectedToBackend())) {
        if (!Logged("Check if GService Login: {}", isSignedIn)) return complete();
        return SignInBackendWithGameService({WholeRun(), complete});
    }
    if (!Logged("Check if GService Login : {}", isSignedIn)) return complete();
    if (!Logged("Check if Backend Acc Linked to GService Type : {}", IsAccountLinkedToAuthProvider())) {
        return LinkUnlessUsed(connectBackendCallback);
    }
    // Compared only once the user is known to be linked and the game service to be logged in, so
    // both ids belong to real accounts.
    const bool isSameAccount = LinkedId() == GameServiceAuthenticator::AccountId();
    if (Logged("Check Is (Backend GService ID) == (GService ID)? {}", isSameAccount)) return complete();
    ReloginBackend({WholeRun(), complete});
}

// The callback carries no outcome, so the state reached is logged here just before it is called.
void CompleteConnection(const Action& connectBackendCallback) {
    Logger::PrintLog("Complete. Is Backend Connected? {} | UserID : {}", LogText::Of(IsConnectedToBackend()), UserId());
    connectBackendCallback();
}

void CheckIsGameServiceAccountUsed(const ServiceCallback<bool>& callback) {
    const auto step = [callback](BECode code, BackendErrorCode error, const std::string& content) {
        Logger::PrintLog("CheckAccountIsNull, BECode {}, ErrorCode {}, content {}", EnumName(code), error, content);
        // Both codes mean that another user holds the account. SUCCESS gives false, and
        // LinkUnlessUsed then goes on to link.
        callback(code == BECode::USER_ALREADY_LINKED || code == BECode::LOGIN_CREDENTIAL_USED);
    };
    BackendAgent::Instance().checkAccountIsNull(GetBackendAccountType(), GameServiceAuthenticator::AccountId(),
                                                {WholeRun(), Queued(step)});
}

void LinkToBackend(const LinkCallback& linkCallback) {
    Logger::PrintLog("Link GService ID to Backend Acc");
    // One handler serves both ends: WithAuthData answers it when there is no auth data, and
    // otherwise the agent answers it after the link request.
    const onBEDelegate done = OnLinkDone(linkCallback);
    WithAuthData(done, [done](const CloudAuthData& authData) {
        BackendAgent::Instance().linkUserGoogle(authData.id, authData.auth_code, done);
    });
}

void ReloginBackend(const SignInCallback& signInCallback) {
    Logger::PrintLog("Logout Current Backend Account");
    // Signing in starts from the logout's answer, so the two requests do not overlap. The answer's
    // code is ignored, and the sign-in goes ahead either way.
    const auto signIn = [signInCallback](const auto&...) { SignInBackendWithGameService(signInCallback); };
    BackendAgent::Instance().logoutCurrentUser({WholeRun(), Queued(signIn)});
}

void SignInBackend(const SignInCallback& signInCallback) {
    SignInBackendWithGameService(signInCallback);
}

void SignInBackendWithGameService(const SignInCallback& signInCallback) {
    Logger::PrintLog("Singing In Backend Acc with GService Login");
    Logger::PrintLog("Getting Auth Data...");
    const onBEDelegate done = OnBackendSignInDone(signInCallback);
    WithAuthData(done, [done](const CloudAuthData& authData) {
        Logger::PrintLog("Signing in Backend with the Auth Data provided...");
        BackendAgent::Instance().signInGoogle(authData.id, authData.auth_code, done);
    });
}

void SignInBackendWithUniqueIdentifier(const SignInCallback& signInCallback) {
    std::string id = Platform::DeviceUniqueIdentifier();
    // "12ab-34cd" is sent as "12ab34cd". The backend is given this exact text as the id, so a
    // change in the format would present the same device under a different id.
    std::erase(id, '-');
    Logger::PrintLog("Signing in Backend with the device identifier...");
    BackendAgent::Instance().signInAnonymous(id, OnBackendSignInDone(signInCallback));
}

}  // namespace Tarnvale::Tools::CloudWrapper::BackendAuthenticator
