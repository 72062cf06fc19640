/*
 * Carries out the backend requests that a client names, and looks each up in one table through
 * FindOperation. An operation reads its arguments from the Call, works through the call and its
 * store, and answers with Json or throws Refusal. Signing up and logging in by password come in
 * two halves: the slow one runs first, and its password hash reaches the other as call.prepared.
 * SignUp, LogIn and LogInWith all end in Admit, which opens the session.
 */
#include "server/backend/Operations.h"

#include <map>

#include "engine/crypto/Crypto.h"
#include "server/Refusal.h"
#include "server/backend/Credentials.h"
#include "server/backend/Functions.h"
#include "server/store/SecretHash.h"

namespace Tarnvale::Server {
namespace {

// The user's auth ids, without any proof.
Json DescribeLinks(const Call& call, const std::string& userId) {
    Json authData = Json::Object();
    for (const auto& [authType, authId] : call.store.Links(userId)) {
        // An anonymous id is sent back blank, so the answer still shows that such a link exists
        // without giving the id away.
        authData.Set(authType, Json::Object{{"id", authType == ANONYMOUS_AUTH_TYPE ? "" : authId}});
    }
    return Json::Object{{"objectId", userId}, {"authData", authData}};
}

Json DescribeUser(const Call& call, const std::string& userId) {
    Json user = DescribeLinks(call, userId);
    user.Set("fields", Json::Parse(call.store.Fields(userId)));
    return user;
}

// The one place here that opens a session, so callers must have settled who the user is before
// they come here.
Json Admit(const Call& call, const std::string& userId) {
    Json user = DescribeUser(call, userId);
    user.Set("sessionToken", call.OpenSession(userId));
    user.Set("ticket", call.IssueTicket(userId));
    return user;
}

// An id that the server has not seen is bound to the proof that it first comes with.
void CheckProof(const std::optional<Identity>& known, const Credentials& given) {
    // An unknown id passes, since there is no proof yet to compare with. A known one must come
    // with the same proof hash, even when no user holds it.
    if (known && !Crypto::SecretsEqual(known->proofHash, given.proofHash)) {
        throw Refusal(ErrorCode::WrongCredentials, "The auth data does not prove this id");
    }
}

// Runs before SignUp has looked at the user name, so a name that is taken costs a hash too.
Prepared HashNewPassword(const Preparation& preparation) {
    return {HashPassword(ShortText(preparation.arguments, "password"), preparation.config.passwordIterations)};
}

Json SignUp(const Call& call) {
    const std::string& userName = ShortText(call.arguments, "userName");
    const std::string email = call.arguments.Find("email") ? ShortText(call.arguments, "email") : "";
    // Looked up before CreateUser, so that a taken name does not leave a user without a login
    // behind.
    if (call.store.FindPassword(userName)) throw Refusal(ErrorCode::UserNameTaken, "The user name is taken");

    const PasswordLogin login{call.store.CreateUser(), call.prepared.passwordHash};
    call.store.AddPassword(userName, email, login);
    return Admit(call, login.userId);
}

// A user name that nobody has counts as a wrong password too, or names could be tried without end.
Prepared MatchPassword(const Preparation& preparation) {
    const std::string& userName = ShortText(preparation.arguments, "userName");
    const std::string& password = ShortText(preparation.arguments, "password");
    // Comes before the read and the hashing, so a caller or account with no tries left costs
    // neither.
    preparation.passwords.Check(preparation.caller, userName, preparation.now);
    std::optional<PasswordLogin> login;
    // Only the lookup runs under the store's lock. The login is kept outside the lambda, so that
    // the slow match below happens after the lock is released.
    preparation.read([&](UserStore& store) { login = store.FindPassword(userName); });
    if (!login || !PasswordMatches(password, login->passwordHash)) {
        preparation.passwords.NoteWrong(preparation.caller, userName, preparation.now);
        // The empty hash is the sign of a failed match: LogIn refuses when it sees it.
        return {};
    }
    return {login->passwordHash};
}

// The password may have changed since it was matched.
Json LogIn(const Call& call) {
    // Reads the login afresh and compares its stored hash with the one that MatchPassword matched.
    // If the password was changed in between, the two differ and the log-in is refused, though the
    // old password had been right.
    const auto login = call.store.FindPassword(ShortText(call.arguments, "userName"));
    if (!login || call.prepared.passwordHash.empty() ||
        !Crypto::SecretsEqual(login->passwordHash, call.prepared.passwordHash)) {
        throw Refusal(ErrorCode::WrongCredentials, "Wrong user name or password");
    }
    return Admit(call, login->userId);
}

// Creates a user when none holds the id.
Json LogInWith(const Call& call) {
    const Credentials given = Credentials::Read(call.arguments);
    const auto known = call.store.FindIdentity(given.authType, given.authId);
    CheckProof(known, given);
    // An id can be known and yet have no user. It then gets a new user below, like an id never
    // seen, but only after its proof has matched.
    if (known && !known->userId.empty()) return Admit(call, known->userId);

    const std::string userId = call.store.CreateUser();
    call.store.Link(given.authType, given.authId, {given.proofHash, userId});
    return Admit(call, userId);
}

// The holder of an id may give it a new proof.
Json Link(const Call& call) {
    const std::string userId = call.SessionUser();
    const Credentials given = Credentials::Read(call.arguments);
    const auto known = call.store.FindIdentity(given.authType, given.authId);
    // Four cases: an id never seen is linked; one that this user holds is linked again with the
    // new proof, unchecked; one that another user holds is refused; one that nobody holds needs
    // its old proof.
    if (known && known->userId != userId) {
        if (!known->userId.empty()) throw Refusal(ErrorCode::AccountAlreadyLinked, "Account already Linked!");
        CheckProof(known, given);
    }
    call.store.Link(given.authType, given.authId, {given.proofHash, userId});
    return DescribeLinks(call, userId);
}

Json Unlink(const Call& call) {
    const std::string userId = call.SessionUser();
    call.store.Unlink(userId, ShortText(call.arguments, "authType"));
    return DescribeLinks(call, userId);
}

Json LogOut(const Call& call) {
    call.store.RevokeToken(ShortText(call.arguments, "sessionToken"));
    return Json::Object();
}

Json Fetch(const Call& call) {
    return DescribeUser(call, call.SessionUser());
}

// Saving extends the session, so that backups do not stop a year after the link.
Json Save(const Call& call) {
    const std::string userId = call.SessionUser();
    call.UpdateFields(userId, call.arguments["fields"]);
    call.ExtendSession();
    return Json::Object{{"objectId", userId}};
}

// "where" must be "authData.<auth type>.id": no other field can be probed.
Json Count(const Call& call) {
    constexpr std::string_view prefix = "authData.";
    constexpr std::string_view suffix = ".id";
    const std::string& where = ShortText(call.arguments, "where");
    // The suffix is looked for after the prefix, so the two cannot overlap. "authData.id" starts
    // and ends rightly, but what follows the prefix is "id", so it is refused; otherwise the
    // length below would be 11 - 9 - 3 and wrap around.
    if (!where.starts_with(prefix) || !std::string_view(where).substr(prefix.size()).ends_with(suffix)) {
        throw Refusal(ErrorCode::Malformed, "Only auth ids can be counted");
    }
    // For "authData.x.id" this takes 13 - 9 - 3 = 1 character from position 9, which is "x".
    const std::string authType = where.substr(prefix.size(), where.size() - prefix.size() - suffix.size());
    const std::string authId = Credentials::StoredId(authType, ShortText(call.arguments, "equals"));
    const auto identity = call.store.FindIdentity(authType, authId);
    // The count is 1 or 0: an id that is known but has no user counts as none, just as LogInWith
    // would create a user for it.
    return Json::Object{{"count", identity && !identity->userId.empty() ? 1 : 0}};
}

Json Config(const Call& call) {
    return Json::Object{{"config", call.config.backendConfig}};
}

Json Function(const Call& call) {
    return Json::Object{{"result", RunFunction(call, ShortText(call.arguments, "name"), call.arguments["parameters"])}};
}

}  // namespace

// The table is built at the first call and its keys are literals, so the views stay valid. Entries
// with one function leave prepare null, which a caller must test before calling it.
Operation FindOperation(std::string_view name) {
    static const std::map<std::string_view, Operation> operations = {
        {"signUp", {SignUp, HashNewPassword}},
        {"logIn", {LogIn, MatchPassword}},
        {"logInWith", {LogInWith}},
        {"logOut", {LogOut}},
        {"link", {Link}},
        {"unlink", {Unlink}},
        {"fetch", {Fetch}},
        {"save", {Save}},
        {"count", {Count}},
        {"config", {Config}},
        {"function", {Function}},
    };
    const auto found = operations.find(name);
    if (found == operations.end()) throw Refusal(ErrorCode::UnknownOperation, "No such operation");
    return found->second;
}

}  // namespace Tarnvale::Server
