/*
 * Keeps the user of the operating system's sign-in in memory and in the preferences. init restores
 * that user, a successful login replaces or refreshes it, and a credential check that ends in
 * another state than Authorized removes it. The native side answers through two static callbacks,
 * which look up the agent and pass the result to the callback waiting there. The cipher comes from
 * GameAgent, so using this agent can create that one too.
 */
#include "game/services/gameservices/os/OsSignInAgent.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/services/LogText.h"
#include "game/services/dispatch/ServiceHost.h"
#include "game/services/gameservices/GServiceSetting.h"
#include "game/services/gameservices/GameAgent.h"

namespace Corvantis::GService {

using namespace Tarnvale;
using namespace Common;

namespace {

std::optional<OsSignInUserInfo> ReadUser(std::string_view text) {
    OsSignInUserInfo user;
    // A true result means failure here.
    if (ReadRecord(text, user)) return std::nullopt;
    return user;
}

std::string InSingleQuotes(std::string_view text) {
    std::string quoted = "'";
    // As unsigned char, UTF-8 bytes from 0x80 up stay out of the control character test; as
    // negative values they would fall below ' '.
    for (const unsigned char c : text) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c < ' ' ? fmt::format("\\u{:04x}", c) : std::string(1, static_cast<char>(c));
    }
    return quoted + "'";
}

}  // namespace

void OsSignInUserInfo::Fields(FieldList& f) {
    f("userId", userId);
    f("email", email);
    f("displayName", displayName);
    f("idToken", idToken);
    f("realUserStatus", realUserStatus);
}

OsSignInAgent& OsSignInAgent::Instance() {
    createInstanceIfNeed();
    return *RegisteredInstance<OsSignInAgent>();
}

void OsSignInAgent::createInstanceIfNeed() {
    if (getIsInitialized()) return;
    auto& agent = FindOrCreateHost(PLUGINS_HOST).Add<OsSignInAgent>();
    // Registered before init, so that Instance() called meanwhile finds this agent.
    RegisteredInstance<OsSignInAgent>() = agent;
    agent.init();
}

bool OsSignInAgent::getIsInitialized() {
    return static_cast<bool>(RegisteredInstance<OsSignInAgent>());
}

void OsSignInAgent::init() {
    World::Current().KeepAcrossScenes(GetObject());
    const std::string stored = Preferences::Current().GetString(USER_CREDENTIAL);
    if (stored.empty()) return;
    if (GServiceSetting::isLogging()) Log::Info("UserPreference: {}", LogText::Masked(stored));
    // A text that cannot be decrypted or read leaves the agent without a user; the preference
    // stays.
    if (std::string text; GameAgent::Instance().Sec().TryDecryptS(stored, text)) m_userInfo = ReadUser(text);
}

void OsSignInAgent::CheckCredential(std::string_view, const CredentialCallback& callback) {
    m_credentialCallback = callback;
}

std::optional<std::string> OsSignInAgent::GetAuthData() const {
    if (!m_userInfo) return std::nullopt;
    // Gives {'id':'u1','idToken':'t1'}; the doubled braces are fmt's escape for single ones.
    return fmt::format("{{'id':{},'idToken':{}}}", InSingleQuotes(m_userInfo->userId),
                       InSingleQuotes(m_userInfo->idToken));
}

std::optional<std::string> OsSignInAgent::UserText(std::string OsSignInUserInfo::*field) const {
    if (!m_userInfo) return std::nullopt;
    return *m_userInfo.*field;
}

void OsSignInAgent::resetUserInfo() {
    // Both copies must go, or the next init would bring the user back.
    m_userInfo.reset();
    Preferences::Current().DeleteKey(USER_CREDENTIAL);
}

void OsSignInAgent::LoginCompletedCallback(bool result, const std::string& data) {
    if (GServiceSetting::isLogging()) {
        // On success the data holds the id token, hence the mask; a failure text is logged in
        // full.
        Log::Info("LoginCompletedCallback, result:{}, data: {}", result, result ? LogText::Masked(data) : data);
    }
    OsSignInAgent& agent = Instance();
    // A success whose data cannot be read counts as a failed login.
    const bool isSignedIn = result && agent.AdoptUser(data);
    // The member is emptied before the call, so a callback that starts another Login does not lose
    // the new one it sets.
    std::exchange(agent.m_signInCallback, {})(CodeOf(isSignedIn), data);
}

bool OsSignInAgent::AdoptUser(const std::string& data) {
    const std::optional<OsSignInUserInfo> received = ReadUser(data);
    if (!received) return false;
    // Without a user GetUserId() is nothing and equals no id, so m_userInfo is dereferenced only
    // when it is set.
    if (GetUserId() == received->userId) {
        m_userInfo->idToken = received->idToken;
    } else {
        m_userInfo = received;
    }
    Preferences::Current().SetString(USER_CREDENTIAL, GameAgent::Instance().Sec().EncryptS(WriteRecord(*received)));
    return true;
}

void OsSignInAgent::CheckCredentialCompletedCallback(const std::string& error, UserCredentialState state) {
    if (GServiceSetting::isLogging()) {
        Log::Info("CheckCredentialCompletedCallback, error:{}, state: {}", error, EnumName(state));
    }
    OsSignInAgent& agent = Instance();
    // Done before the callback runs, so that it already finds no user.
    if (state != UserCredentialState::Authorized) agent.resetUserInfo();
    std::exchange(agent.m_credentialCallback, {})(state);
}

}  // namespace Corvantis::GService
