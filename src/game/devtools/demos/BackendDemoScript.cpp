/*
 * Drives a demo page on which each button calls the backend agent with the fields of the chosen
 * login method. Replies come through callbacks, which write `msg` and may ask for a refresh by
 * raising `m_needUpdateLogin` or `m_needFetchData`. `OnUpdate` carries out these requests and puts
 * `msg` on the page. `OnStarted` has to run first, since it creates the agent and fills the list
 * of methods. Reading the user's data may take two rounds, a sync and then the read itself.
 */
#include "game/devtools/demos/BackendDemoScript.h"

#include <fmt/core.h>

#include "engine/base/DateTime.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "game/services/LogText.h"
#include "game/services/backend/BackendAgent.h"

namespace Backend {

using namespace Tarnvale;
using enum LoginMethod;

namespace {

constexpr char NotSupported[] = "Not Supported!";
// The one field of user data that the demo loads, saves and sends along with a merge.
constexpr char DataKey[] = "data";
constexpr int MergeDataValues = 180;

BackendAgent& Agent() {
    return BackendAgent::Instance();
}

// The label brings its own colon and space: "Login Result: " with `SUCCESS` starts as "Login
// Result: SUCCESS, Backend Err Code: ".
std::string Joined(std::string_view label, BECode code, BackendErrorCode error, std::string_view text) {
    return fmt::format("{}{}, Backend Err Code: {}, message: {}", label, EnumName(code), error, text);
}

// A string comes out bare, without the quotes of JSON, and null as an empty text. Anything else is
// written as JSON, so the number 12 gives "12".
std::string AsText(const Json& value) {
    return value.IsString() || value.IsNull() ? value.StringOr("") : value.ToString();
}

// A merge's reply may carry the new session, which is as good as a password.
std::string WithoutSession(const std::string& reply) {
    std::optional<Json> parsed = Json::TryParse(reply);
    // A reply that is not a JSON object, or has no session in it, has nothing to mask and is
    // returned unchanged.
    if (!parsed || !parsed->IsObject() || !parsed->Find("sessionToken")) return reply;
    // Only this parsed copy is masked. `OnMergeResult` reads the token for the new login from the
    // reply itself.
    parsed->Set("sessionToken", std::string(LogText::Masked(AsText((*parsed)["sessionToken"]))));
    return parsed->ToString();
}

// The anonymous id proves a guest to the server, so it is never shown whole.
std::string Shown(LoginMethod method, const std::string& id) {
    return method == Anonymous ? std::string(LogText::Masked(id)) : id;
}

}  // namespace

// `Normal` has no account type. Callers take the empty result as "not supported", or show an empty
// id.
std::optional<BackendAccountType> AccountTypeOf(LoginMethod method) {
    switch (method) {
        case Normal: return std::nullopt;
        case Anonymous: return BackendAccountType::ANONYMOUS;
        case SocialNetwork: return BackendAccountType::SOCIAL_NETWORK;
        case GServicePlayer: return BackendAccountType::GSERVICE_PLAYER;
        case GameCenter: return BackendAccountType::GAME_CENTER;
        case XiaoMi: return BackendAccountType::XIAO_MI;
        case OsSignIn: return BackendAccountType::OS_SIGN_IN;
        case Google: return BackendAccountType::GOOGLE;
    }
    // Reached only by a value outside the cases above. With no `default` in the switch, a compiler
    // can warn when a new method is left out.
    return std::nullopt;
}

void BackendDemoScript::OnStarted() {
    BackendAgent::createInstanceIfNeed();
    std::vector<std::string> names;
    // The names go in the order of the enum, since the handler below turns the chosen index back
    // into a method.
    for (const LoginMethod method : EnumValues<LoginMethod>()) names.emplace_back(EnumName(method));
    m_loginMethodDropDown->SetOptions(std::move(names));
    m_loginMethodDropDown->Value().Subscribe(UntilDestroyed(), [this](int index) {
        // Holds as long as the values of the enum count up from 0 in the order of the list: the
        // third name has index 2 and must be the method with value 2.
        m_loginMethod = static_cast<LoginMethod>(index);
        UpdateLoginMethod();
    });
    // Lets the first `OnUpdate` show the right panel and ids.
    m_needUpdateLogin = true;
    m_loginMethod = Normal;
    // With a user already signed in, the data is loaded without a click.
    if (Agent().IsCurrentUserAvailable()) m_needFetchData = true;
}

// Works off what the handlers and callbacks have asked for since the last step. However many of
// them raised a flag, the work is done once.
void BackendDemoScript::OnUpdate() {
    if (m_needUpdateLogin) {
        UpdateLoginMethod();
        m_needUpdateLogin = false;
    }
    if (m_needFetchData) {
        // Appends, so that the result of the login that asked for the data stays readable.
        FetchData(true);
        m_needFetchData = false;
    }
    // Set at each step, so the handlers need only assign `msg`.
    m_message->SetText(msg);
}

void BackendDemoScript::UpdateLoginMethod() {
    // Visits every panel, so the one of the method chosen before is hidden again.
    for (const LoginMethod method : EnumValues<LoginMethod>()) PanelOf(method).SetActive(method == m_loginMethod);
    m_objectIdField->SetText(Agent().CurrentObjectId());
    const auto type = AccountTypeOf(m_loginMethod);
    // `Normal` leaves the field empty, and a guest's id is shown masked.
    m_userIdField->SetText(type ? Shown(m_loginMethod, Agent().getLinkedID(*type)) : "");
}

// Shows one of the three groups of functions. An index other than 0, 1 or 2 hides them all.
void BackendDemoScript::ShowFunctions(int index) {
    m_dataObj->SetActive(index == 0);
    m_cloudObj->SetActive(index == 1);
    m_mergeObj->SetActive(index == 2);
}

Object& BackendDemoScript::PanelOf(LoginMethod method) const {
    switch (method) {
        case Normal: return *m_normalLoginObj;
        case Anonymous: return *m_anonymousObj;
        case SocialNetwork: return *m_socialNetworkObj;
        case GServicePlayer: return *m_gservicePlayerObj;
        case GameCenter: return *m_gcenterObj;
        case XiaoMi: return *m_xiaomiObj;
        case OsSignIn: return *m_osSignInObj;
        case Google: return *m_googleObj;
    }
    return *m_normalLoginObj;
}

// The id as typed, for the calls to the agent. For `Normal` it is the user name. It is not masked
// here, so text meant for the page has to go through `Shown`.
std::string BackendDemoScript::IdOf(LoginMethod method) const {
    switch (method) {
        case Normal: return m_usernameField->GetText();
        case Anonymous: return m_anonymousIDField->GetText();
        case SocialNetwork: return m_socialNetworkIdField->GetText();
        case GServicePlayer: return m_gservicePlayerIdField->GetText();
        case GameCenter: return m_gcenterIdField->GetText();
        case XiaoMi: return m_xiaomiIdField->GetText();
        case OsSignIn: return m_osSignInIdField->GetText();
        case Google: return m_googleIdField->GetText();
    }
    return {};
}

// Returns its argument and leaves the message when it is false, so a handler can simply return.
bool BackendDemoScript::IsSupported(bool supported) {
    if (!supported) msg = NotSupported;
    return supported;
}

// Builds the callback that most buttons share. The label is captured by value because the reply
// may come after the handler has returned. The flags are raised whatever the code says, so a
// failed call refreshes the page too.
onBEDelegate BackendDemoScript::Result(std::string label, bool updatesLogin, bool fetchesData) {
    return {UntilDestroyed(),
            [this, label, updatesLogin, fetchesData](BECode code, BackendErrorCode error, const std::string& text) {
                msg = Joined(label, code, error, text);
                // A reply may add a request but not withdraw one: if a login asks for data and a
                // save, which does not, answers before the next step, the data is still fetched.
                m_needUpdateLogin = m_needUpdateLogin || updatesLogin;
                m_needFetchData = m_needFetchData || fetchesData;
            }};
}

void BackendDemoScript::OnSignUpClicked() {
    const auto done = Result("Sign Up Result: ", true, true);
    const std::string id = IdOf(m_loginMethod);
    // Each case returns the agent's call, which ends the handler, so no case runs into the next.
    switch (m_loginMethod) {
        case Normal: return Agent().signUp(id, m_passwordField->GetText(), "", done);
        // An empty field chooses the overload that takes no id.
        case Anonymous: return id.empty() ? Agent().signUpAnonymous(done) : Agent().signUpAnonymous(id, done);
        case SocialNetwork: return Agent().signUpSocialNetwork(id, m_socialNetworkAccessTokenField->GetText(), done);
        case GServicePlayer: return Agent().signUpGServicePlayer(id, m_gservicePlayerAccessTokenField->GetText(), done);
        case GameCenter:
            return Agent().signUpGameCenter(id, m_gcenterPKUrlField->GetText(), m_gcenterSigField->GetText(),
                                            m_gcenterSaltField->GetText(), m_gcenterTimeStampField->GetText(),
                                            m_gcenterBundleIDField->GetText(), done);
        case XiaoMi:
            return Agent().signUpXiaoMi(id, m_xiaomiDebug->isOn.Value(), m_xiaomiLoginTokenField->GetText(), done);
        case OsSignIn: return Agent().signUpOsSignIn(id, m_osSignInIdTokenField->GetText(), done);
        case Google: return Agent().signUpGoogle(id, m_googleIdTokenField->GetText(), done);
    }
}

void BackendDemoScript::OnLoginClicked() {
    const auto done = Result("Login Result: ", true, true);
    const std::string id = IdOf(m_loginMethod);
    switch (m_loginMethod) {
        case Normal: return Agent().signIn(id, m_passwordField->GetText(), done);
        // With no id typed, the session token field is used to sign in instead.
        case Anonymous:
            return id.empty() ? Agent().signInWithSessionToken(m_sessionTokenIDField->GetText(), done)
                              : Agent().signInAnonymous(id, done);
        case SocialNetwork: return Agent().signInSocialNetwork(id, m_socialNetworkAccessTokenField->GetText(), done);
        case GServicePlayer: return Agent().signInGServicePlayer(id, m_gservicePlayerAccessTokenField->GetText(), done);
        case GameCenter:
            return Agent().signInGameCenter(id, m_gcenterPKUrlField->GetText(), m_gcenterSigField->GetText(),
                                            m_gcenterSaltField->GetText(), m_gcenterTimeStampField->GetText(),
                                            m_gcenterBundleIDField->GetText(), done);
        case XiaoMi:
            return Agent().signInXiaoMi(id, m_xiaomiDebug->isOn.Value(), m_xiaomiLoginTokenField->GetText(), done);
        case OsSignIn: return Agent().signInOsSignIn(id, m_osSignInIdTokenField->GetText(), done);
        case Google: return Agent().signInGoogle(id, m_googleIdTokenField->GetText(), done);
    }
}

void BackendDemoScript::OnLogoutClicked() {
    // Asks for the data as well. Once no user is left, `FetchData` empties the data field and adds
    // the request to log in.
    Agent().logoutCurrentUser(Result("Logout Result: ", true, true));
}

void BackendDemoScript::OnIsLinkedClicked() {
    const auto type = AccountTypeOf(m_loginMethod);
    // Only `Normal` is turned away here; a guest account has a type and can be asked about.
    if (!IsSupported(type.has_value())) return;
    // The agent answers directly, so the message is complete without a callback.
    msg = fmt::format("Check if Account is Linked With {} : {}", EnumName(m_loginMethod),
                      LogText::Of(Agent().isUserLinked(*type)));
}

void BackendDemoScript::OnLinkedClicked() {
    // Stricter than a test of `AccountTypeOf`, which has a type for `Anonymous` too: neither a
    // guest nor a user name can be linked here.
    if (!IsSupported(m_loginMethod != Normal && m_loginMethod != Anonymous)) return;
    // Asks for the shown ids to be refreshed, but not for the data.
    const auto done = Result("Linked Result: ", true, false);
    const std::string id = IdOf(m_loginMethod);
    switch (m_loginMethod) {
        case SocialNetwork: return Agent().linkUserSocialNetwork(id, m_socialNetworkAccessTokenField->GetText(), done);
        case GServicePlayer:
            return Agent().linkUserGServicePlayer(id, m_gservicePlayerAccessTokenField->GetText(), done);
        case GameCenter:
            return Agent().linkUserGameCenter(id, m_gcenterPKUrlField->GetText(), m_gcenterSigField->GetText(),
                                              m_gcenterSaltField->GetText(), m_gcenterTimeStampField->GetText(),
                                              m_gcenterBundleIDField->GetText(), done);
        case XiaoMi:
            return Agent().linkUserXiaoMi(id, m_xiaomiDebug->isOn.Value(), m_xiaomiLoginTokenField->GetText(), done);
        case OsSignIn: return Agent().linkUserOsSignIn(id, m_osSignInIdTokenField->GetText(), done);
        case Google: return Agent().linkUserGoogle(id, m_googleIdTokenField->GetText(), done);
        // `Normal` and `Anonymous` were turned away above.
        default: return;
    }
}

void BackendDemoScript::OnUnlinkedClicked() {
    if (!IsSupported(m_loginMethod != Normal && m_loginMethod != Anonymous)) return;
    const auto done = Result("Unlink Result: ", true, false);
    // Unlike linking, this needs neither the id nor the token fields: the agent is told only which
    // service to drop.
    switch (m_loginMethod) {
        case SocialNetwork: return Agent().unlinkUserSocialNetwork(done);
        case GServicePlayer: return Agent().unlinkUserGServicePlayer(done);
        case GameCenter: return Agent().unlinkUserGameCenter(done);
        case XiaoMi: return Agent().unlinkUserXiaoMi(done);
        case OsSignIn: return Agent().unlinkUserOsSignIn(done);
        case Google: return Agent().unlinkUserGoogle(done);
        default: return;
    }
}

void BackendDemoScript::OnUpdateAuthDataClicked() {
    if (!IsSupported(m_loginMethod != Normal && m_loginMethod != Anonymous)) return;
    // Raises no flag, so the ids and the data on the page stay as they are.
    const auto done = Result("Update AuthData Result: ", false, false);
    const std::string id = IdOf(m_loginMethod);
    switch (m_loginMethod) {
        case SocialNetwork:
            return Agent().updateSocialNetworkAuthData(id, m_socialNetworkAccessTokenField->GetText(), done);
        case GServicePlayer:
            return Agent().updateGServicePlayerAuthData(id, m_gservicePlayerAccessTokenField->GetText(), done);
        case GameCenter:
            return Agent().updateGameCenterAuthData(id, m_gcenterPKUrlField->GetText(), m_gcenterSigField->GetText(),
                                                    m_gcenterSaltField->GetText(), m_gcenterTimeStampField->GetText(),
                                                    m_gcenterBundleIDField->GetText(), done);
        case XiaoMi:
            return Agent().updateXiaoMiAuthData(id, m_xiaomiDebug->isOn.Value(), m_xiaomiLoginTokenField->GetText(),
                                                done);
        case OsSignIn: return Agent().updateOsSignInAuthData(id, m_osSignInIdTokenField->GetText(), done);
        case Google: return Agent().updateGoogleAuthData(id, m_googleIdTokenField->GetText(), done);
        default: return;
    }
}

void BackendDemoScript::OnCheckAccountAvailableClicked() {
    const auto type = AccountTypeOf(m_loginMethod);
    if (!IsSupported(type.has_value())) return;
    // Has its own callback, since success has a special meaning here, and the page needs no
    // refresh after it.
    Agent().checkAccountIsNull(
        *type, IdOf(m_loginMethod),
        {UntilDestroyed(), [this](BECode code, BackendErrorCode error, const std::string& text) {
             // Success means that no account was found for this id; any other outcome is shown by
             // the name of its code.
             const std::string result = code == BECode::SUCCESS ? "Account is Null" : std::string(EnumName(code));
             msg = fmt::format("Check Account Null Result: {}, Backend Err Code: {}, Message: {}", result, error, text);
         }});
}

void BackendDemoScript::OnGetUserIdClicked() {
    const auto type = AccountTypeOf(m_loginMethod);
    if (!IsSupported(type.has_value())) return;
    const std::string id = Agent().getLinkedID(*type);
    // An empty id is how the agent says that the user is not linked to this service.
    msg = "Your Linked Id: " + (id.empty() ? "You are not linked to current Service Yet!" : Shown(m_loginMethod, id));
}

void BackendDemoScript::OnExtendSessionClicked() {
    // Reports the outcome only; neither the ids nor the data are loaded again.
    Agent().extendSessionToken({UntilDestroyed(), [this](BECode code, BackendErrorCode error, const std::string& text) {
                                    msg = fmt::format(
                                        "Extend Session Token Result: {}, Backend Err Code: {}, message: {}",
                                        EnumName(code), error, text);
                                }});
}

void BackendDemoScript::OnFetchDataClicked() {
    // Started by hand, so the status replaces the old message.
    FetchData(false);
}

// Shows the user's data, or first gets it. After a login the agent may have a user but no data
// yet: the first call starts a sync, whose success raises `m_needFetchData`, and the next
// `OnUpdate` calls again and finds the data.
void BackendDemoScript::FetchData(bool appends) {
    std::string status;
    if (!Agent().IsCurrentUserAvailable()) {
        // Leaves no data of an earlier user on the page.
        m_dataField->SetText("");
        status = "Please Login Before Fetch Data";
    } else if (Agent().IsUserDataAvailable()) {
        m_dataField->SetText(AsText(Agent().getUserData(DataKey)));
        status = "Get Data Directly: " + m_dataField->GetText();
    } else {
        // A sync that fails is not tried again until one succeeds, or every step would start another.
        Agent().syncCurrentUser(
            {UntilDestroyed(), [this](BECode code, BackendErrorCode error, const std::string& text) {
                 msg = Joined("SyncUser Result: ", code, error, text);
                 // The flag brings `OnUpdate` back here, this time into the branch that reads the
                 // data.
                 if (code == BECode::SUCCESS) m_needFetchData = true;
             }});
        status = "Sync User Before Get Data";
    }
    // Joined without a separator: "Login Result: ..." is followed at once by the status.
    msg = appends ? msg + status : status;
}

void BackendDemoScript::OnSaveDataClicked() {
    // The agent must have the new text before it is told to save. The field's text is stored as a
    // string, even if it looks like a number; `AsText` shows it without quotes.
    Agent().setUserData(DataKey, m_dataField->GetText());
    Agent().saveUserData(Result("Save Data Result: ", false, false));
}

void BackendDemoScript::OnGetServerDateClicked() {
    // Set before the call, so that a reply that came at once would not be overwritten. The
    // handlers below keep the same order.
    msg = "OnGetServerDateClicked";
    Agent().callCloudFunction<std::string>(
        "getServerTime", Json::Object(),
        {UntilDestroyed(),
         [this](BECode code, BackendErrorCode error, const std::string& text, const std::string& reply) {
             // An empty reply is shown as the smallest date, and a text that cannot be read as
             // "not a date".
             const std::optional<DateTime> date = reply.empty() ? DateTime::Min() : DateTime::Parse(reply);
             msg = Joined("Server Date Result: ", code, error, text) +
                   ", date: " + (date ? date->ToString() : "not a date");
         }});
}

void BackendDemoScript::OnGetRandomUserIdClicked() {
    msg = "OnGetRandomUserIdClicked";
    Agent().callCloudFunction<std::string>(
        "getRandomUserId", Json::Object(),
        {UntilDestroyed(), [this](BECode code, BackendErrorCode error, const std::string& text, const std::string& id) {
             // The id is only shown; it is not copied into the fields for the linkage check or the
             // merge.
             msg = Joined("Server Date Result: ", code, error, text) + ", id: " + id;
         }});
}

void BackendDemoScript::OnCheckLinkageClicked() {
    msg = "OnCheckLinkageClicked";
    Agent().checkAccountLinkage(m_userId1Field->GetText(),
                                {UntilDestroyed(), [this](BECode code, BackendErrorCode error, const std::string& text,
                                                          const std::vector<std::string>& authTypes) {
                                     std::string content;
                                     // Puts a comma before each type but the first: "a" and "b"
                                     // give "a,b", and an empty list leaves the content empty.
                                     for (const std::string& type : authTypes)
                                         content += (content.empty() ? "" : ",") + type;
                                     msg = fmt::format(
                                         "Check Linkage Result: {}, Backend Err Code: {}, message: {}, Content: {}",
                                         EnumName(code), error, text, content);
                                 }});
}

void BackendDemoScript::OnCheckMergeClicked() {
    msg = "OnCheckMergeClicked";
    Agent().checkMergeAccount(
        m_userId1Field->GetText(), m_userId2Field->GetText(), {"data", "any field"},
        {UntilDestroyed(), [this](BECode code, BackendErrorCode error, const std::string& text, const Json& reply) {
             msg = fmt::format("Check Linkage Result: {}, Backend Err Code: {}, message: {}, Content:\n",
                               EnumName(code), error, text);
             // The message already holds the result, so without an object it just ends after
             // "Content:".
             if (!reply.IsObject()) return;
             // One line for each member, such as "data: 12".
             for (const auto& [key, value] : reply.Members()) msg += key + ": " + AsText(value) + "\n";
         }});
}

void BackendDemoScript::OnMergeClicked() {
    msg = "OnMergeClicked";
    // Sends a random number as text, for example "57", under the same key that `FetchData` reads.
    const Json data = Json::Object{{DataKey, std::to_string(Random::Below(MergeDataValues))}};
    Agent().mergeAccount(m_userId1Field->GetText(), m_userId2Field->GetText(), data,
                         {UntilDestroyed(), [this](BECode code, BackendErrorCode error, const std::string& reply) {
                              OnMergeResult(code, error, reply);
                          }});
}

// A reply with a session means that this one ended with the merge: the new one takes its place.
void BackendDemoScript::OnMergeResult(BECode code, BackendErrorCode error, const std::string& reply) {
    // The reply may hold a session token, so it goes into the message only through
    // `WithoutSession`.
    msg = fmt::format("On Merge Result: {}, Backend Err Code: {}, message: {}", EnumName(code), error,
                      WithoutSession(reply));
    // After a failure or an empty reply the present session is kept.
    if (code != BECode::SUCCESS || reply.empty()) return;
    const std::optional<Json> values = Json::TryParse(reply);
    if (!values || !values->IsObject()) return;
    // Without a token there is nothing to sign in with, and the present session goes on.
    if (values->Members().empty() || !values->Find("sessionToken")) {
        msg += "\nNo need relogin";
        return;
    }
    msg += "\nNeed relogin";
    // Comes before the login, since afterwards it would end the new session. The empty callback
    // keeps its result out of the message.
    Agent().logoutCurrentUser({});
    // Uses the unmasked token. The reply to this login replaces the merge's message and has the
    // ids and the data loaded again.
    Agent().signInWithSessionToken(AsText((*values)["sessionToken"]), Result("Login Result: ", true, true));
}

void BackendDemoScript::OnQuitClicked() {
    Engine::Current().RequestQuit();
}

}  // namespace Backend
