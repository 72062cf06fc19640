#include "game/services/gameservices/GServiceAndroid.h"

#include "engine/assets/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "game/services/LogText.h"
#include "game/services/gameservices/GServiceSetting.h"
#include "game/services/gameservices/GameAgent.h"

namespace Corvantis::GService {

using namespace Tarnvale;

GServiceAndroid::GServiceAndroid() {
    m_client.OnSignInResult.Subscribe(UntilDestroyed(), [this](Result result) { onSignInResult(result); });
    m_client.OnRequestAuthCodeResult.Subscribe(UntilDestroyed(), [this](Result result) { onRequestAuthCode(result); });
    m_client.OnReadDataResult.Subscribe(UntilDestroyed(), [this](Result result) { onLoadGameDone(result); });
    m_client.OnWriteDataResult.Subscribe(UntilDestroyed(), [this](Result result) { onSaveGameDone(result); });
    m_client.OnAchievementDataResult.Subscribe(UntilDestroyed(), [this](Text list) { onGetAchievementResult(list); });
}

void GServiceAndroid::setupClient() {
    if (GServiceSetting::isEnableAuthDataRetrieve()) m_client.setRequestServerAuthCode();
    m_client.configure();
    m_isLoggingIn = checkNeedAutoLogin();
    m_client.signInSilently(m_isLoggingIn);
}

bool GServiceAndroid::checkNeedAutoLogin() {
    return Preferences::Current().GetInt(SIGN_IN_STATE) == 0 && GServiceSetting::isAutoLogin();
}

void GServiceAndroid::setAutoLoginNextTime(bool onOff) {
    Preferences::Current().SetInt(SIGN_IN_STATE, onOff ? 0 : 1);
}

void GServiceAndroid::connect(const CodeCallback& callback) {
    if (beginLogin(callback)) m_client.signIn();
}

void GServiceAndroid::onLoginResult(bool success) {
    GServiceBase::onLoginResult(success);
    if (m_loginCallback.empty()) return;
    if (success) checkSameAccount();
    answerLogin(success);
    setAutoLoginNextTime(success);
}

void GServiceAndroid::logout(const CodeCallback& callback) {
    if (m_isLoggingIn) return callback(GSCode::LOGGING_IN);
    m_client.signOut();
    resetLogin();
    setAutoLoginNextTime(true);
    m_onCloudSavedReturn = {};
    m_onCloudDataReturn = {};
    callback(GSCode::SUCCESS);
}

void GServiceAndroid::getAuthData(const TextCallback& callback, bool isGServicePlayer) {
    if (!callback) return;
    if (!isLogined()) return callback(GSCode::NOT_LOGINED, "Not Logged In");
    if (!GServiceSetting::isEnableAuthDataRetrieve()) {
        return callback(GSCode::AUTH_DISABLED, "Auth Data Retrieval Disabled");
    }
    m_onRequestAuthCodeReturn = callback;
    m_isGServicePlayer = isGServicePlayer;
    m_client.getServerAuthCode();
}

void GServiceAndroid::onRequestAuthCode(Result result) {
    const TextCallback callback = std::exchange(m_onRequestAuthCodeReturn, {});
    if (!result.success) return callback(GSCode::FAIL, "Request server auth code failed.");
    const Json id = m_isGServicePlayer ? getAccountId() : getGoogleId();
    callback(GSCode::SUCCESS,
             fmt::format(R"({{"id": {},"auth_code": {}}})", id.ToString(), Json(result.text).ToString()));
}

void GServiceAndroid::showDefaultLeaderBoardUI() {
    if (isLoginedFor(LoginAction::DefaultLeaderboard)) m_client.showLeaderboard();
}

void GServiceAndroid::showLeaderBoardUI(Text id) {
    if (isLoginedFor(LoginAction::Leaderboard)) return m_client.showLeaderboard(id);
    m_leaderboardId = id;
}

void GServiceAndroid::showAchievementUI() {
    if (isLoginedFor(LoginAction::Achievements)) m_client.showAchievementBoard();
}

void GServiceAndroid::submitScore(Text id, std::int64_t score, const ScoreCallback& callback) {
    if (!isLogined()) return callback(GSCode::NOT_LOGINED, id, score);
    m_client.submitScore(id, score);
    callback(GSCode::SUCCESS, id, score);
}

bool GServiceAndroid::getAchievements() {
    if (!canGetAchievements()) return false;
    m_client.getAchievements();
    return true;
}

void GServiceAndroid::onGetAchievementResult(Text content) {
    if (GServiceSetting::isLogging()) Log::Info("onGetAchievementResult: {}", content);
    setAchievementsFromNative(content);
}

void GServiceAndroid::reportAchievement(Text achvId, double percent, const TextCallback& callback) {
    if (!isLogined()) return callback(GSCode::NOT_LOGINED, achvId);
    m_client.submitAchievement(achvId, static_cast<float>(percent * 100));
    callback(GSCode::SUCCESS, achvId);
}

void GServiceAndroid::saveCloudData(Text slotKey, Text data, const CodeCallback& callback) {
    if (data.empty()) return callback(GSCode::BAD_INPUT);
    if (m_onCloudSavedReturn) return;
    m_onCloudSavedReturn = callback;
    const bool encrypts = GServiceSetting::isCloudSaveEncrypted();
    m_client.writeData(slotKey, encrypts ? GameAgent::Instance().Sec().EncryptS(data) : data);
}

void GServiceAndroid::onSaveGameDone(Result result) {
    if (GServiceSetting::isLogging()) {
        Log::Info("OnSaveGameSaved: {}, message: {}", LogText::Of(result.success), result.text);
    }
    std::exchange(m_onCloudSavedReturn, {})(CodeOf(result.success));
}

void GServiceAndroid::loadCloudData(Text key, const TextCallback& callback) {
    if (!callback || m_onCloudDataReturn) return;
    m_onCloudDataReturn = callback;
    m_client.loadData(key);
}

void GServiceAndroid::onLoadGameDone(Result result) {
    if (!result.success || !GServiceSetting::isCloudSaveEncrypted() || result.text.empty()) {
        return returnReadData(CodeOf(result.success), result.text);
    }
    std::string plain;
    const bool isRead = GameAgent::Instance().Sec().TryDecryptS(result.text, plain);
    returnReadData(isRead ? GSCode::SUCCESS : GSCode::ENCRYPTION_ERROR, plain);
}

void GServiceAndroid::returnReadData(GSCode code, Text data) {
    std::exchange(m_onCloudDataReturn, {})(code, data);
}

}  // namespace Corvantis::GService
