/*
 * Wires the buttons of a test panel to the GameAgent, the BackendAgent and the Cloud functions. A
 * press starts a call in one of these layers, and the outcome reaches Log directly or through a
 * callback. Two results are kept for later presses: accountId, which the account check needs, and
 * authData, which the backend sign-in and the link need, so their own buttons must be pressed
 * first. Button bindings last until the component is disabled, while callbacks last until it is
 * destroyed. Results of sign-in and link take a further step through the main thread dispatcher
 * before they touch the label.
 */
#include "game/devtools/demos/CloudDemo.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/services/LogText.h"
#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/cloud/Cloud.h"
#include "game/services/dispatch/MainThreadDispatcher.h"
#include "game/services/gameservices/GameAgent.h"

namespace Tarnvale::Tools::CloudWrapper::Demo {
namespace {

using Backend::BackendAccountType;
using Backend::BackendAgent;
using Backend::BackendErrorCode;
using Backend::BECode;
using Corvantis::GService::GameAgent;
using Corvantis::GService::GSCode;

BackendAgent& Agent() {
    return BackendAgent::Instance();
}

GameAgent& Service() {
    return GameAgent::Instance();
}

// " with ID : " and the id, when linked. An anonymous id proves a guest, so it is masked.
std::string LinkedPart(BackendAccountType type) {
    // The id is asked for only when the type is linked; otherwise the text of the flag is the
    // whole answer.
    const bool isLinked = Agent().isUserLinked(type);
    std::string part(LogText::Of(isLinked));
    if (!isLinked) return part;
    const std::string id = Agent().getLinkedID(type);
    return part + " with ID : " + (type == BackendAccountType::ANONYMOUS ? std::string(LogText::Masked(id)) : id);
}

}  // namespace

void CloudDemo::Log(const std::string& line) {
    // SetText replaces the label, so the panel shows the last line alone while the log keeps the
    // earlier ones.
    logText->SetText(line);
    // The line goes in as an argument and not as the format itself, so braces in it, as in a JSON
    // reply, are not taken for placeholders.
    Tarnvale::Log::Info("{}", line);
}

void CloudDemo::OnStarted() {
    authData.reset();
    Log("WELCOME TO THE CLOUD DEMO.");
    // Both agents are created before setupClient is reached through Service(). The button handlers
    // look the agents up when pressed, not when bound.
    BackendAgent::createInstanceIfNeed();
    GameAgent::createInstanceIfNeed();
    Service().setupClient();
}

// Every binding ends when the component is disabled, so enabling it again binds each button once.
void CloudDemo::OnEnabled() {
    BindGameService();
    BindBackend();
    BindCloud();
    Bind(*goToGameButton, [this] { World::Current().LoadScene(gameSceneName); });
}

void CloudDemo::Bind(Button& button, std::function<void()> handler) const {
    button.OnClick().Subscribe(UntilDisabled(), std::move(handler));
}

void CloudDemo::BindGameService() {
    Bind(*loginButton, [this] {
        Log("Logging in to Game Service...");
        // The callback is held until destruction and not until disabling, so a login that ends
        // while the panel is disabled is still reported. It captures this, so it must not outlive
        // the component.
        Service().connect(
            {UntilDestroyed(), [this](GSCode code) { Log(fmt::format("Logging in Complete - {}", EnumName(code))); }});
    });
    Bind(*logoutButton, [this] {
        Log("Logging out from Game Service...");
        Service().logout(
            {UntilDestroyed(), [this](GSCode code) { Log(fmt::format("Logging out Complete - {}", EnumName(code))); }});
    });
    Bind(*isLoggedInButton, [this] { Log(fmt::format("Is Logged in {}", LogText::Of(Service().isLogined()))); });
    Bind(*getAccountIdButton, [this] {
        // Stored for the account check in BindBackend, which reads this copy and does not ask the
        // service again.
        accountId = Service().getGoogleId();
        Log("Account ID " + accountId);
    });
    Bind(*getAccountNameButton, [this] { Log("Account Name " + Service().getAccountName()); });
    Bind(*getAuthDataButton, [this] { GetAuthData(); });
}

void CloudDemo::BindBackend() {
    Bind(*checkBackendSignedInButton, [this] {
        Log(fmt::format("Is Current User Available: {}", LogText::Of(Agent().IsCurrentUserAvailable())));
        // Refreshed whatever the answer was, so this button also brings the label up to date after
        // a sign-out, whose Answer leaves the label alone.
        RefreshObjectId();
    });
    Bind(*checkBackendLinkedButton, [this] { CheckBackendLinked(); });
    Bind(*signInButton, [this] { SignInBackend(); });
    Bind(*signOutButton, [this] { Agent().logoutCurrentUser(Answer("Sign Out Backend")); });
    Bind(*linkToGSButton, [this] { LinkToGS(); });
    Bind(*isAccountNullButton, [this] {
        // Without a stored id no request is sent. Log returns void, so its call can be returned to
        // log and leave in one statement.
        if (accountId.empty()) return Log("Cannot checkAccount, accountId is empty.");
        Agent().checkAccountIsNull(BackendAccountType::GOOGLE, accountId, Answer("CheckAccountIsNull"));
    });
    Bind(*syncCurrentUserButton, [this] { Agent().syncCurrentUser(Answer("Sync Current User")); });
    Bind(*getUserDataButton, [this] {
        const Json value = Agent().getUserData(userDataKey->GetText());
        // A string is shown as its own text and null as an empty field; other kinds, such as a
        // number or an object, go through ToString.
        userDataValue->SetText(value.IsString() ? value.AsString() : value.IsNull() ? "" : value.ToString());
        Log("Get User Data, Key " + userDataKey->GetText());
    });
    Bind(*setUserDataButton, [this] {
        // The value is handed over as the text of the field, so typing 5 passes the string "5" and
        // not a number.
        Agent().setUserData(userDataKey->GetText(), userDataValue->GetText());
        Log("Set User Data, Key " + userDataKey->GetText() + ", Value " + userDataValue->GetText());
    });
    Bind(*saveUserDataButton, [this] { Agent().saveUserData(Answer("Save User Data")); });
}

void CloudDemo::BindCloud() {
    // Makes a callback without arguments that logs a fixed line. It carries no result, so the line
    // tells that the step has ended, not that it succeeded. The handlers copy done, and the inner
    // lambda copies line, because both locals are gone by the time a button is pressed or a call
    // completes.
    const auto done = [this](std::string line) { return Action(UntilDestroyed(), [this, line] { Log(line); }); };
    Bind(*autoConnectGSButton,
         [done] { Cloud::SignInGameService(ConnectionMethod::DEFAULT, done("Auto GS Connect Complete")); });
    Bind(*forceConnectGSButton,
         [done] { Cloud::SignInGameService(ConnectionMethod::FORCE_LOGIN, done("Force GS Connect Complete")); });
    Bind(*signUpGuestButton, [done] { Cloud::SignUpServerAsGuest(done("Sign Up Guest Complete")); });
    Bind(*connectUsingGameServiceButton,
         [done] { Cloud::SignInServerUsingGameService(done("Connect using GS Complete")); });
    Bind(*cloudIsLoggedInButton,
         [this] { Log(fmt::format("Is Logged In to Server: {}", LogText::Of(Cloud::IsLoggedInToServer()))); });
    Bind(*cloudGetUserIdButton, [this] { Log("User Id: " + Cloud::UserId()); });
    Bind(*cloudDownloadData, [this] {
        Cloud::DownloadCloudData(
            {UntilDestroyed(), [this](bool success) {
                 Log(fmt::format("Download User Data Complete, Success : {}", LogText::Of(success)));
             }});
    });
    Bind(*cloudUploadData, [this] {
        Cloud::UploadCloudData({UntilDestroyed(), [this](bool success) {
                                    Log(fmt::format("Upload User Data Complete, Success : {}", LogText::Of(success)));
                                }});
    });
    Bind(*cloudGetUserData, [this] {
        // Absent data and data that is an empty text look the same here: both leave the field
        // empty.
        cloudUserDataField->SetText(Cloud::CloudData().value_or(""));
        Log("Get cloud user data. See field!");
    });
    Bind(*cloudSetUserData, [this] {
        Cloud::SetCloudData(cloudUserDataField->GetText());
        Log("Setting cloud user data...");
    });
    Bind(*cloudSyncRemoteConfig, [done] { Cloud::DownloadRemoteConfig(done("Download Remote Config Data Done.")); });
    Bind(*cloudGetConfig, [this] {
        const std::string key = cloudRemoteConfigKey->GetText();
        Log("Remote Config key " + key + ", value " + Cloud::GetRemoteConfigData<std::string>(key));
    });
}

// The answer holds the auth code, so only its masked form is shown or logged.
void CloudDemo::GetAuthData() {
    Service().getAuthData({UntilDestroyed(),
                           [this](GSCode code, const std::string& answer) {
                               CloudAuthData read;
                               // A false return from ReadRecord counts as a good read, hence the
                               // negation. The code is tested first, so the answer to a failed
                               // request is never parsed.
                               const bool isRead = code == GSCode::SUCCESS && !ReadRecord(answer, read);
                               Log(fmt::format("Get Auth Data , GSCode : {} | message : {}", EnumName(code),
                                               isRead ? read.ToString() : answer));
                               // A failed request or an unreadable answer leaves the earlier
                               // authData in place, so sign-in and link go on using the last good
                               // one.
                               if (!isRead) return;
                               authData = read;
                               Tarnvale::Log::Info("{}", authData->ToString());
                           }},
                          false);
}

void CloudDemo::SignInBackend() {
    const auto done = QueuedAnswer("Sign In Backend");
    // The refusal goes through the same delegate as a real result, so it is queued and logged in
    // the same format, and signInGoogle is not called.
    if (!authData) return done(BECode::BE_CANCELLED, Backend::NO_BACKEND_ERROR, "Auth Data is Empty");
    Agent().signInGoogle(authData->id, authData->auth_code, done);
}

void CloudDemo::LinkToGS() {
    const auto done = QueuedAnswer("Link to GS");
    if (!authData) return done(BECode::BE_CANCELLED, Backend::NO_BACKEND_ERROR, "Auth Data is Empty");
    Agent().linkUserGoogle(authData->id, authData->auth_code, done);
}

void CloudDemo::CheckBackendLinked() {
    // The link queries below run only with a current user; without one, this line is the whole
    // report.
    if (!Agent().IsCurrentUserAvailable()) return Log("There is no Current User");
    Log(fmt::format("Backend Linked with ANONYMOUS? {}... and with {} ? {}", LinkedPart(BackendAccountType::ANONYMOUS),
                    EnumName(BackendAccountType::GOOGLE), LinkedPart(BackendAccountType::GOOGLE)));
}

void CloudDemo::RefreshObjectId() {
    objectId->SetText("Object ID: " + Agent().CurrentObjectId());
}

Backend::onBEDelegate CloudDemo::Answer(std::string label, bool refreshes) {
    // Label and flag are copied into the delegate, which outlives this call. The content is logged
    // as it was received.
    return {UntilDestroyed(), [this, label, refreshes](BECode code, BackendErrorCode error, const std::string& text) {
                Log(fmt::format("{}, BECode {}, ErrorCode {}, content {}", label, EnumName(code), error, text));
                // A failure keeps the object id already shown, even for an answer that refreshes.
                if (refreshes && code == BECode::SUCCESS) RefreshObjectId();
            }};
}

// What is queued belongs to this scene, and is dropped when the scene ends first.
Backend::onBEDelegate CloudDemo::QueuedAnswer(std::string label) {
    // Refreshing is switched on here because sign-in and link, the two callers, can change the
    // current user's state.
    const Backend::onBEDelegate answer = Answer(std::move(label), true);
    return {UntilDestroyed(), [this, answer](BECode code, BackendErrorCode error, const std::string& text) {
                // The outer delegate only packs the result into an action; the line is logged when
                // the dispatcher runs it. The text arrives by reference and is copied into the
                // action, since the reference need not be valid by then.
                Corvantis::Common::MainThreadDispatcher::Instance().enqueue(
                    Action(UntilDestroyed(), [answer, code, error, text] { answer(code, error, text); }));
            }};
}

}  // namespace Tarnvale::Tools::CloudWrapper::Demo
