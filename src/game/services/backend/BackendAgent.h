#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/services/backend/BECode.h"
#include "game/services/backend/BackendDefinition.h"
#include "platform/backend/BackendTask.h"

namespace Backend {

// The one entry to the backend. A failed precondition or a missing argument is answered inside the call; every other
// answer comes in a later frame, through the dispatcher, and by the backend client's deadline.
class BackendAgent : public Tarnvale::Component {
public:
    using Json = Tarnvale::Json;
    using BackendTask = Tarnvale::Platform::BackendTask;
    using Text = const std::string&;
    using Callback = const onBEDelegate&;

    static BackendAgent& Instance();
    static void createInstanceIfNeed();

    bool IsCurrentUserAvailable() const;
    bool IsConnectionReachable() const;
    bool IsUserDataAuthenticated() const;
    bool IsUserDataAvailable() const;
    // The current user's; empty when there is none.
    std::string CurrentObjectId() const;

    static BECode checkTaskComplete(const BackendTask& task, BackendErrorCode& error, std::string& text);

    // Accounts of any type.
    bool isUserLinked(BackendAccountType type) const;
    std::string getLinkedID(BackendAccountType type) const;
    void signUp(Text userName, Text password, Text email, Callback callback);
    void signIn(Text userName, Text password, Callback callback);
    void signInWithSessionToken(Text sessionToken, Callback callback);
    void signIn(BackendAccountType type, const Json& authData, Callback callback);
    void linkUser(BackendAccountType type, const Json& authData, Callback callback);
    void unlinkUser(BackendAccountType type, Callback callback);
    // SUCCESS when nobody holds the id, else LOGIN_CREDENTIAL_USED.
    void checkAccountIsNull(BackendAccountType type, Text id, Callback callback);

    void signUpAnonymous(Callback callback);
    void signUpAnonymous(Text id, Callback callback);
    void signInAnonymous(Text id, Callback callback);

    void signUpSocialNetwork(Text id, Text accessToken, Callback callback);
    void signInSocialNetwork(Text id, Text accessToken, Callback callback);
    void linkUserSocialNetwork(Text id, Text accessToken, Callback callback);
    void updateSocialNetworkAuthData(Text id, Text accessToken, Callback callback);
    void unlinkUserSocialNetwork(Callback callback) { unlinkFrom(BackendAccountType::SOCIAL_NETWORK, callback); }

    void signUpGameCenter(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId, Callback callback);
    void signInGameCenter(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId, Callback callback);
    void linkUserGameCenter(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId,
                            Callback callback);
    void updateGameCenterAuthData(Text id, Text keyUrl, Text signature, Text salt, Text time, Text bundleId,
                                  Callback callback);
    void unlinkUserGameCenter(Callback callback) { unlinkFrom(BackendAccountType::GAME_CENTER, callback); }

    void signUpGoogle(Text id, Text authCode, Callback callback);
    void signInGoogle(Text id, Text authCode, Callback callback);
    void linkUserGoogle(Text id, Text authCode, Callback callback);
    void updateGoogleAuthData(Text id, Text authCode, Callback callback);
    void unlinkUserGoogle(Callback callback) { unlinkFrom(BackendAccountType::GOOGLE, callback); }

    void signUpGServicePlayer(Text id, Text authCode, Callback callback);
    void signInGServicePlayer(Text id, Text authCode, Callback callback);
    void linkUserGServicePlayer(Text id, Text authCode, Callback callback);
    void updateGServicePlayerAuthData(Text id, Text authCode, Callback callback);
    void unlinkUserGServicePlayer(Callback callback) { unlinkFrom(BackendAccountType::GSERVICE_PLAYER, callback); }

    void signUpOsSignIn(Text id, Text idToken, Callback callback);
    void signInOsSignIn(Text id, Text idToken, Callback callback);
    void linkUserOsSignIn(Text id, Text idToken, Callback callback);
    void updateOsSignInAuthData(Text id, Text idToken, Callback callback);
    void unlinkUserOsSignIn(Callback callback) { unlinkFrom(BackendAccountType::OS_SIGN_IN, callback); }

    void signUpXiaoMi(Text id, bool isDebug, Text loginToken, Callback callback);
    void signInXiaoMi(Text id, bool isDebug, Text loginToken, Callback callback);
    void linkUserXiaoMi(Text id, bool isDebug, Text loginToken, Callback callback);
    void updateXiaoMiAuthData(Text id, bool isDebug, Text loginToken, Callback callback);
    void unlinkUserXiaoMi(Callback callback) { unlinkFrom(BackendAccountType::XIAO_MI, callback); }

    // The current user's fields, and the server's configuration.
    void syncCurrentUser(Callback callback);
    void saveUserData(Callback callback);
    void logoutCurrentUser(Callback callback);
    void syncConfigFile(Callback callback);
    // Null, and false, without a network or an authenticated user. `setUserData` sends nothing.
    Json getUserData(std::string_view key) const;
    bool setUserData(std::string_view key, Json value);
    const Json& currentBackendConfig() const;

    // Server functions. T is Json, or anything that a record's field can be.
    template <class T>
    void callCloudFunction(Text name, const Json& parameters, const onBECloudDelegate<T>& callback);
    void extendSessionToken(Callback callback);
    void checkAccountLinkage(Text userId, const onBECloudDelegate<std::vector<std::string>>& callback);
    void checkMergeAccount(Text userId, Text socialNetworkId, const std::vector<std::string>& fieldNames,
                           const onBECloudDelegate<Json>& callback);
    void mergeAccount(Text primaryId, Text secondaryId, const Json& data, Callback callback);

protected:
    void OnCreated() override;

private:
    using Start = std::function<BackendTask()>;
    // Runs before the callback, and answers the code that the callback gets.
    using FollowUp = std::function<BECode(BECode code, const BackendTask& task)>;
    // The required arguments of a typed operation, the id first.
    using Required = std::initializer_list<std::string_view>;

    void init(Text appId, Text clientKey, Text server);

    // Each answers the callback and is false when its condition does not hold.
    static bool require(bool holds, BECode otherwise, std::string_view text, Callback callback);
    bool checkHasInternet(Callback callback) const;
    bool checkIsNoUser(Callback callback) const;
    bool checkIsUserLogin(Callback callback) const;
    bool checkIsUserAuthenticated(Callback callback) const;
    bool checkIsUserLinked(BackendAccountType type, Callback callback) const;
    bool checkIsUserUnlinked(BackendAccountType type, Callback callback) const;
    bool checkCanSignIn(Callback callback) const { return checkHasInternet(callback) && checkIsNoUser(callback); }
    bool checkCanLink(Callback callback) const { return checkIsUserLogin(callback) && checkHasInternet(callback); }
    static bool checkCredentials(Required arguments, std::string_view missingText, Callback callback);

    void run(Callback callback, const Start& start, FollowUp followUp = {});

    void signInAs(BackendAccountType type, Required arguments, Callback callback, const Start& start);
    void linkTo(BackendAccountType type, Required arguments, Callback callback, const Start& start);
    void updateLinkTo(BackendAccountType type, Required arguments, Callback callback, const Start& start);
    void unlinkFrom(BackendAccountType type, Callback callback);

    void startCloudCall(Text name, const Json& parameters, const onBECloudDelegate<Json>& callback);
    Tarnvale::Routine callCloudRoutine(std::string name, Json parameters, onBECloudDelegate<Json> callback);
};

template <class T>
void BackendAgent::callCloudFunction(Text name, const Json& parameters, const onBECloudDelegate<T>& callback) {
    if (!IsConnectionReachable()) return callback(BECode::NO_CONNECTION, NO_BACKEND_ERROR, "No Internet", T{});
    const auto convert = [callback](BECode code, BackendErrorCode error, Text text, const Json& value) {
        T result{};
        const auto problem = code == BECode::SUCCESS ? Tarnvale::ReadRecord(value.ToString(), result) : std::nullopt;
        callback(problem ? BECode::BE_ERRORCODE : code, error, problem.value_or(text), result);
    };
    startCloudCall(name, parameters, {UntilDestroyed(), convert});
}

}  // namespace Backend
