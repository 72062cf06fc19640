/*
 * Sends account operations to the service connection as JSON and turns each answer into a finished
 * task. An operation builds its arguments and a reader, `Ask` adds the app's keys and sends them,
 * and `Settle` parses the answer and runs the reader on success. Readers that replace the
 * signed-in user do so through `SetUser`, which keeps the user's file and the providers in step.
 * Operations on the current user carry that user's session token, and their answers are dropped
 * when the session has changed meanwhile. `Initialize` has to come first, since the server's
 * address also picks the user's file.
 */
#include "platform/backend/BackendClient.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Encoding.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Storage.h"

namespace Tarnvale::Platform {
namespace {

using Server::ErrorCode;

BackendError NoAnswer(std::string message) {
    return {static_cast<int>(ErrorCode::NoAnswer), std::move(message)};
}

}  // namespace

BackendClient& BackendClient::Current() {
    return Slot<BackendClient>();
}

void BackendClient::Initialize(std::string appId, std::string server, std::string clientKey) {
    this->appId = std::move(appId);
    this->clientKey = std::move(clientKey);
    // The route is set before the file is read, because `UserFileName` derives the name from it.
    route.server = std::move(server);

    BackendUser stored;
    const std::string text = Storage::Current().ReadPrivateFile(UserFileName()).value_or("{}");
    if (ReadRecord(text, stored)) {
        Log::Warning("{} is damaged, so nobody is signed in", UserFileName());
        Storage::Current().SetAside(UserFileName());
    }
    if (!stored.objectId.empty()) user = std::move(stored);
}

void BackendClient::RegisterProvider(IBackendAuthenticationProvider& provider) {
    Restore(provider);
    providers.push_back(&provider);
}

BackendTask BackendClient::SignUp(const std::string& userName, const std::string& password, const std::string& email) {
    Json arguments = Json::Object{{"userName", userName}, {"password", password}};
    if (!email.empty()) arguments.Set("email", email);
    return Ask("signUp", arguments, Concerns::Anyone, [this](const Json& answer) { return Admit(answer); });
}

BackendTask BackendClient::LogIn(const std::string& userName, const std::string& password) {
    return Ask("logIn", Json::Object{{"userName", userName}, {"password", password}}, Concerns::Anyone,
               [this](const Json& answer) { return Admit(answer); });
}

BackendTask BackendClient::Become(const std::string& sessionToken) {
    return Ask("fetch", Json::Object{{"sessionToken", sessionToken}}, Concerns::Anyone,
               [this, sessionToken](const Json& answer) { return Admit(answer, {.sessionToken = sessionToken}); });
}

BackendTask BackendClient::LogInWith(const std::string& authType, const Json& authData, std::stop_token cancellation) {
    BackendUser known;
    // The id is noted beforehand because an anonymous one is known to this device only; `Admit`
    // passes this copy to `AdoptLinks`, which keeps such an id.
    known.authData.Set(authType, Json::Object{{"id", authData["id"]}});
    const auto admit = [this, known](const Json& answer) { return Admit(answer, known); };
    return Ask("logInWith", Json::Object{{"authType", authType}, {"authData", authData}}, Concerns::Anyone, admit,
               cancellation);
}

BackendTask BackendClient::LinkWith(const std::string& authType, const Json& authData, std::stop_token cancellation) {
    // `user` needs no check here, since `Ask` runs this reader only while the same session is
    // current. The link goes into the copy first because `AdoptLinks` takes an anonymous id from
    // there; it takes the other links from the answer, so an unlinked type disappears once the
    // server no longer lists it.
    const auto adopt = [this, authType, id = authData["id"]](const Json& answer) {
        BackendUser linked = *user;
        linked.authData.Set(authType, Json::Object{{"id", id}});
        linked.AdoptLinks(answer);
        SetUser(std::move(linked));
        return Json();
    };
    return Ask(authData.IsNull() ? "unlink" : "link", Json::Object{{"authType", authType}, {"authData", authData}},
               Concerns::CurrentUser, adopt, cancellation);
}

BackendTask BackendClient::Fetch() {
    return Ask("fetch", {}, Concerns::CurrentUser, [this](const Json& answer) {
        BackendUser fetched = *user;
        fetched.AdoptLinksAndFields(answer);
        SetUser(std::move(fetched));
        return Json();
    });
}

// The user's file is not written, as it leaves `fields` out.
void BackendClient::SetField(std::string_view key, Json value) {
    RequireUser().fields.Set(key, std::move(value));
}

BackendTask BackendClient::Save() {
    return Ask("save", Json::Object{{"fields", RequireUser().fields}}, Concerns::CurrentUser,
               [](const Json& answer) { return answer["objectId"].AsString(); });
}

BackendTask BackendClient::LogOut() {
    // The token is copied out before the user is cleared. The request then concerns `Anyone`,
    // because `Ask` would throw for `CurrentUser` once nobody is signed in.
    const Json arguments = Json::Object{{"sessionToken", RequireUser().sessionToken}};
    SetUser(std::nullopt);
    return Ask("logOut", arguments, Concerns::Anyone, [](const Json& answer) { return answer.Members(); });
}

BackendTask BackendClient::CountUsers(const std::string& fieldPath, const std::string& value) {
    return Ask("count", Json::Object{{"where", fieldPath}, {"equals", value}}, Concerns::Anyone,
               [](const Json& answer) { return answer["count"].AsInt(); });
}

BackendTask BackendClient::FetchConfig() {
    return Ask("config", {}, Concerns::Anyone,
               [this](const Json& answer) { return config = answer["config"].Members(); });
}

BackendTask BackendClient::CallFunction(const std::string& name, const Json& parameters) {
    Json arguments = Json::Object{{"name", name}, {"parameters", parameters}, {"tickets", tickets}};
    // A session is optional here. With one, an answer of unknown session still signs the user out.
    if (user) arguments.Set("sessionToken", user->sessionToken);
    return Ask("function", arguments, Concerns::Anyone, [](const Json& answer) {
        if (!answer.Find("result")) throw JsonError("expected a result");
        return answer["result"];
    });
}

BackendTask BackendClient::Ask(std::string_view operation, Json arguments, Concerns concerns, Reader read,
                               std::stop_token cancellation) {
    const BackendTask task;
    // A stop that came before the call sends nothing. A later one only discards the answer, and
    // the server may have acted on the request by then.
    if (cancellation.stop_requested()) {
        task.Cancel();
        return task;
    }

    arguments.Set("appId", appId);
    arguments.Set("clientKey", clientKey);
    if (concerns == Concerns::CurrentUser) arguments.Set("sessionToken", RequireUser().sessionToken);
    // Read from the arguments and not from the user, because `Become`, `LogOut` and `CallFunction`
    // put a token there themselves. It is empty for a call such as `logIn`.
    const std::string sessionToken = arguments["sessionToken"].StringOr("");

    const auto onAnswer = [=, this](const ServiceAnswer& answer) {
        // Checked before `Settle`, so that a reader cannot apply an answer about one user to the
        // next.
        const bool hasUserLeft = concerns == Concerns::CurrentUser && !IsCurrentSession(sessionToken);
        if (hasUserLeft || cancellation.stop_requested()) return task.Cancel();
        Settle(task, answer, sessionToken, read);
    };
    const std::string path = std::string(Server::BACKEND_PATH).append(operation);
    ServiceConnection::Current().Send(Engine::Current().UntilEnded(), {"POST", path, arguments.ToString()}, onAnswer,
                                      route);
    return task;
}

// Success takes status 200 and a reader that accepts the body. Any other status is read as an
// error with `code` and `error`, and a JsonError on either path becomes `NoAnswer`.
void BackendClient::Settle(const BackendTask& task, const ServiceAnswer& answer, const std::string& sessionToken,
                           const Reader& read) {
    if (!answer.response) return task.Fail({NoAnswer(answer.failure)});

    std::optional<BackendError> error;
    Json result;
    try {
        const Json body = Json::Parse(answer.response->body);
        if (answer.response->status == 200) {
            result = read(body);
        } else {
            error = {body["code"].AsInt(), body["error"].AsString()};
        }
    } catch (const JsonError&) {
        error = NoAnswer(fmt::format("The server's answer makes no sense (HTTP status {})", answer.response->status));
    }

    if (!error) return task.Succeed(std::move(result));
    // Only the session that the request was made with is dropped: if a call with token A fails
    // after a log-in with token B, B stays. The user goes before the task fails, so its handlers
    // already find nobody signed in.
    if (error->code == static_cast<int>(ErrorCode::UnknownSession) && IsCurrentSession(sessionToken)) {
        SetUser(std::nullopt);
    }
    task.Fail({*error});
}

// `admitted` is what this device knew beforehand.
Json BackendClient::Admit(const Json& answer, BackendUser admitted) {
    // The id is set first because `AdoptLinksAndFields` compares it with the answer. An answer
    // that makes no sense throws before `SetUser`, which leaves the previous user in place.
    admitted.objectId = answer["objectId"].AsString();
    // `Become` brings its token along; the other log-ins take theirs from the answer.
    if (!admitted.IsAuthenticated()) admitted.sessionToken = answer["sessionToken"].AsString();
    admitted.AdoptLinksAndFields(answer);
    SetUser(std::move(admitted));

    if (answer["ticket"].IsString()) tickets.push_back(answer["ticket"]);
    if (tickets.size() > Server::MAX_TICKETS) tickets.erase(tickets.begin());
    return user->objectId;
}

BackendUser& BackendClient::RequireUser() {
    if (!user) throw std::logic_error("There is no current user");
    return *user;
}

void BackendClient::SetUser(std::optional<BackendUser> next) {
    const auto storedText = [this] { return user ? WriteRecord(*user) : "{}"; };
    const std::string before = storedText();
    user = std::move(next);
    // The stored form is compared, so a fetch that changes nothing but `fields` writes no file,
    // while signing out replaces the text with "{}".
    if (storedText() != before) Storage::Current().WritePrivateFile(UserFileName(), storedText());
    for (auto* provider : providers) Restore(*provider);
}

void BackendClient::Restore(IBackendAuthenticationProvider& provider) const {
    if (user && user->IsLinked(provider.AuthType())) {
        provider.RestoreAuthentication(user->authData[provider.AuthType()]);
    } else {
        provider.Deauthenticate();
    }
}

// One file for each server, so that no server is shown another's session.
std::string BackendClient::UserFileName() const {
    const std::string address = ServiceConnection::AddressOf(route);
    if (address.empty()) return "user.json";
    // Eight bytes of the hash make sixteen hex digits, which keeps characters of the address out
    // of the file name.
    return fmt::format("user-{}.json", Encoding::ToHex(Crypto::Hash(Crypto::Digest::Sha256, address).substr(0, 8)));
}

}  // namespace Tarnvale::Platform
