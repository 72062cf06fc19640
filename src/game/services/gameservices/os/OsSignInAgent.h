/*
 * Declares the sign-in agent and the user record it keeps. A request parks its callback in the
 * agent; the matching static callback takes it out again and runs it with the answer. The getters
 * read the user held in memory and do not ask the native side.
 */
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/services/gameservices/GSCode.h"

namespace Tarnvale {
class FieldList;
}

namespace Corvantis::GService {

enum class UserDetectionStatus { Unsupported, Unknown, LikelyReal };
ENUM_NAMES(UserDetectionStatus, Unsupported, Unknown, LikelyReal);

// Any state but Authorized makes the agent forget its user.
enum class UserCredentialState { Revoked, Authorized, NotFound };
ENUM_NAMES(UserCredentialState, Revoked, Authorized, NotFound);

// Also the form in which the user is stored, so a change to its fields affects users saved
// earlier.
struct OsSignInUserInfo {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;
    // Starts as Unsupported, the first enumerator.
    UserDetectionStatus realUserStatus{};

    void Fields(Tarnvale::FieldList& f);
};

// The operating system's own sign-in. This platform has none, so a request is never answered.
class OsSignInAgent : public Tarnvale::Component {
public:
    using CredentialCallback = Common::ServiceCallback<UserCredentialState>;
    using LoginCompleted = void(bool result, const std::string& data);
    using CheckCredentialCompleted = void(const std::string& error, UserCredentialState state);

    // The preference that holds the signed-in user, encrypted.
    static constexpr std::string_view USER_CREDENTIAL = "SIWA_CRED";

    static OsSignInAgent& Instance();
    static void createInstanceIfNeed();
    static bool getIsInitialized();

    bool isSupported() const { return false; }
    // There is one slot: a second Login before the answer replaces the first callback, which is
    // then not called.
    void Login(const TextCallback& callback) { m_signInCallback = callback; }
    // The user id is ignored, and a newer check replaces the callback still waiting.
    void CheckCredential(std::string_view /*userId*/, const CredentialCallback& callback);

    // Each is nothing while there is no user.
    std::optional<std::string> GetAuthData() const;
    std::optional<std::string> GetUserId() const { return UserText(&OsSignInUserInfo::userId); }
    std::optional<std::string> GetIdToken() const { return UserText(&OsSignInUserInfo::idToken); }
    std::optional<std::string> GetEmail() const { return UserText(&OsSignInUserInfo::email); }
    std::optional<std::string> GetDisplayName() const { return UserText(&OsSignInUserInfo::displayName); }

    void resetUserInfo();

    // The native side's answers, on the main thread.
    static LoginCompleted LoginCompletedCallback;
    // The error is only logged; the state alone decides whether the user stays.
    static CheckCredentialCompleted CheckCredentialCompletedCallback;

private:
    void init();
    // False when the data cannot be read; the present user is then left as it was.
    bool AdoptUser(const std::string& data);
    std::optional<std::string> UserText(std::string OsSignInUserInfo::*field) const;

    // Empty until init restores a stored user or a login is adopted, and again after
    // resetUserInfo.
    std::optional<OsSignInUserInfo> m_userInfo;
    TextCallback m_signInCallback;
    CredentialCallback m_credentialCallback;
};

}  // namespace Corvantis::GService
