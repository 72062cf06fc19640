#include <fmt/core.h>

#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/auth/BackendAuthUtils.h"
#include "platform/backend/BackendClient.h"

namespace Backend {

using namespace BackendAuthUtils;
using BackendDefinition::convertAccountTypeToString;
using Tarnvale::Platform::BackendClient;
using enum BackendAccountType;
using enum BECode;

namespace {

// How the two messages about an account type spell it.
struct TypeWords {
    std::string_view whenMissing;
    std::string_view whenInvalid;
};

TypeWords WordsFor(BackendAccountType type) {
    switch (type) {
        case SOCIAL_NETWORK: return {"SocialNetwork", "SocialNetwork"};
        case GAME_CENTER: return {"Game Center", "GameCenter"};
        case GSERVICE_PLAYER: return {"GServicePlayer", "GServicePlayer"};
        case OS_SIGN_IN: return {"OsSignIn", "OsSignIn"};
        case XIAO_MI: return {"Xiao Mi", "XiaoMi"};
        default: return {"Google", "Google"};
    }
}

std::string MissingText(BackendAccountType type) {
    return fmt::format("Missing {} Login Credentials", WordsFor(type).whenMissing);
}

// Nobody waits for the fetch.
auto RefetchAfterSuccess(BackendAccountType type) {
    return [type](BECode code, const BackendTask&) {
        BackendClient& client = BackendClient::Current();
        if (code == SUCCESS && (type == GOOGLE || type == GSERVICE_PLAYER) && client.CurrentUser()) client.Fetch();
        return code;
    };
}

}  // namespace

bool BackendAgent::isUserLinked(BackendAccountType type) const {
    return IsCurrentUserLinked(convertAccountTypeToString(type));
}

std::string BackendAgent::getLinkedID(BackendAccountType type) const {
    switch (type) {
        case ANONYMOUS: return GetAnonymousID();
        case GAME_CENTER: return GetGameCenterID();
        case GSERVICE_PLAYER: return GetGServicePlayerID();
        case SOCIAL_NETWORK: return GetSocialNetworkID();
        case XIAO_MI: return GetXiaoMiID();
        case OS_SIGN_IN: return GetOsSignInID();
        case GOOGLE: return GetGoogleID();
    }
    return "";
}

void BackendAgent::signUp(Text userName, Text password, Text email, Callback callback) {
    if (!checkCanSignIn(callback)) return;
    if (!checkCredentials({userName, password}, "Username cannot be null/empty", callback)) return;
    run(callback, [&] { return BackendClient::Current().SignUp(userName, password, email); });
}

void BackendAgent::signIn(Text userName, Text password, Callback callback) {
    if (!checkCanSignIn(callback)) return;
    if (!checkCredentials({userName, password}, "Username cannot be null/empty", callback)) return;
    run(callback, [&] { return BackendClient::Current().LogIn(userName, password); });
}

void BackendAgent::signInWithSessionToken(Text sessionToken, Callback callback) {
    if (!checkCanSignIn(callback) || !checkCredentials({sessionToken}, "Session Token Empty!", callback)) return;
    run(callback, [&] { return BackendClient::Current().Become(sessionToken); });
}

void BackendAgent::signIn(BackendAccountType type, const Json& authData, Callback callback) {
    if (!checkCanSignIn(callback)) return;
    run(callback, [&] { return LogInWithAuthDataAsync(convertAccountTypeToString(type), authData); });
}

void BackendAgent::linkUser(BackendAccountType type, const Json& authData, Callback callback) {
    if (!checkCanLink(callback) || !checkIsUserUnlinked(type, callback)) return;
    run(callback, [&] { return LinkWithAuthDataAsync(convertAccountTypeToString(type), authData); });
}

void BackendAgent::unlinkUser(BackendAccountType type, Callback callback) {
    if (!checkCanLink(callback)) return;
    run(callback, [&] { return UnlinkWithAuthProviderAsync(convertAccountTypeToString(type)); });
}

void BackendAgent::checkAccountIsNull(BackendAccountType type, Text id, Callback callback) {
    if (!checkHasInternet(callback) || !checkCredentials({id}, "ID is null/empty", callback)) return;
    const auto readCount = [](BECode code, const BackendTask& task) {
        return code == SUCCESS && !task.Result().AsBool() ? LOGIN_CREDENTIAL_USED : code;
    };
    const auto start = [&] { return CheckAccountIsNull(convertAccountTypeToString(type), id); };
    run(callback, start, readCount);
}

void BackendAgent::signUpAnonymous(Callback callback) {
    if (checkCanSignIn(callback)) run(callback, [] { return SignUpAnonymousAsync(); });
}

void BackendAgent::signUpAnonymous(Text id, Callback callback) {
    if (!checkCanSignIn(callback) || !checkCredentials({id}, "Anonymous Id is null", callback)) return;
    run(callback, [&] { return SignUpAnonymousAsync(id); });
}

void BackendAgent::signInAnonymous(Text id, Callback callback) {
    if (!checkCanSignIn(callback) || !checkCredentials({id}, "Missing Anonymous ID", callback)) return;
    run(callback, [&] { return LogInAnonymousAsync(id); });
}

void BackendAgent::signInAs(BackendAccountType type, Required arguments, Callback callback, const Start& start) {
    if (!checkCanSignIn(callback) || !checkCredentials(arguments, MissingText(type), callback)) return;
    run(callback, start, RefetchAfterSuccess(type));
}

void BackendAgent::linkTo(BackendAccountType type, Required arguments, Callback callback, const Start& start) {
    if (!checkCanLink(callback) || !checkIsUserUnlinked(type, callback)) return;
    if (!checkCredentials(arguments, MissingText(type), callback)) return;
    run(callback, start, [this, type, userId = CurrentObjectId()](BECode code, const BackendTask& task) {
        // The clean-up must hit neither a user who signed in meanwhile nor the link that another attempt made.
        const bool isStillUnlinked = CurrentObjectId() == userId && !isUserLinked(type);
        if (code != SUCCESS && isStillUnlinked) UnlinkWithAuthProviderAsync(convertAccountTypeToString(type));
        return RefetchAfterSuccess(type)(code, task);
    });
}

void BackendAgent::updateLinkTo(BackendAccountType type, Required arguments, Callback callback, const Start& start) {
    if (!checkCanLink(callback) || !checkIsUserLinked(type, callback)) return;
    if (!checkCredentials(arguments, MissingText(type), callback)) return;
    const std::string invalidText = fmt::format("Update AuthData for Invalid {} Id", WordsFor(type).whenInvalid);
    if (!require(*arguments.begin() == getLinkedID(type), INVALID_ID, invalidText, callback)) return;
    run(callback, start, RefetchAfterSuccess(type));
}

void BackendAgent::unlinkFrom(BackendAccountType type, Callback callback) {
    if (checkIsUserLinked(type, callback)) unlinkUser(type, callback);
}

}  // namespace Backend
