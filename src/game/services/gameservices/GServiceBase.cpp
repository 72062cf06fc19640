#include "game/services/gameservices/GServiceBase.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/services/LogText.h"
#include "game/services/dispatch/CorvantisUtils.h"
#include "game/services/dispatch/MainThreadDispatcher.h"
#include "game/services/gameservices/GServiceSetting.h"
#include "game/services/gameservices/GameAgent.h"

namespace Corvantis::GService {

using namespace Tarnvale;
using namespace Common;
using Platform::GameServices;

void GServiceBase::connect(const CodeCallback& callback) {
    if (!beginLogin(callback)) return;
    later([this, success = GameServices::Current().SignIn()] {
        if (success) checkSameAccount();
        onLoginResult(success);
        answerLogin(success);
    });
}

bool GServiceBase::isLogined() const {
    return GameServices::Current().Account() != nullptr;
}

std::string GServiceBase::getAccountId() const {
    return GameServices::Current().PlayerId();
}

std::string GServiceBase::getAccountName() const {
    return GameServices::Current().PlayerName();
}

void GServiceBase::getAuthData(const TextCallback& callback, bool) {
    callback(GSCode::NOT_SUPPORTED, "Editor Not Supported!");
}

void GServiceBase::showDefaultLeaderBoardUI() {
    if (isLoginedFor(LoginAction::DefaultLeaderboard)) GameServices::Current().ShowLeaderboard();
}

void GServiceBase::showAchievementUI() {
    if (isLoginedFor(LoginAction::Achievements)) GameServices::Current().ShowAchievements();
}

void GServiceBase::saveCloudData(Text, Text, const CodeCallback& callback) {
    callback(GSCode::NOT_SUPPORTED);
}

void GServiceBase::loadCloudData(Text, const TextCallback& callback) {
    callback(GSCode::NOT_SUPPORTED, "");
}

void GServiceBase::logout(const CodeCallback&) {
    resetLogin();
    onLoginResult(false);
}

void GServiceBase::onLoginResult(bool success) {
    m_isLoggingIn = false;
    if (!success) return;
    switch (m_loginAction) {
        case LoginAction::Achievements: showAchievementUI(); break;
        case LoginAction::Leaderboard: showLeaderBoardUI(m_leaderboardId); break;
        case LoginAction::DefaultLeaderboard: showDefaultLeaderBoardUI(); break;
        case LoginAction::None: break;
    }
    if (GServiceSetting::isAutoRetrieveAchievement()) getAchievements();
}

void GServiceBase::addExtraLoginCallback(const CodeCallback& callback) {
    if (callback) m_loginCallback.push_back(callback);
}

void GServiceBase::removeExtraLoginCallback(const CodeCallback& callback) {
    const auto found = std::ranges::find(m_loginCallback, callback);
    if (found != m_loginCallback.end()) m_loginCallback.erase(found);
}

void GServiceBase::resetLogin() {
    m_achievementList.clear();
    m_isSameAccount = false;
    m_isLoggingIn = false;
    m_loginAction = LoginAction::None;
    m_leaderboardId.clear();
}

bool GServiceBase::beginLogin(const CodeCallback& callback) {
    if (m_isLoggingIn || isLogined()) {
        callback(m_isLoggingIn ? GSCode::LOGGING_IN : GSCode::SUCCESS);
        return false;
    }
    m_isLoggingIn = true;
    addExtraLoginCallback(callback);
    return true;
}

void GServiceBase::answerLogin(bool success) {
    for (const CodeCallback& callback : std::exchange(m_loginCallback, {})) callback(CodeOf(success));
}

bool GServiceBase::isLoginedFor(LoginAction screen) {
    if (isLogined()) return true;
    connect({});
    m_loginAction = screen;
    return false;
}

void GServiceBase::compareWithLastAccount(Text id) {
    const Security::IAS& cipher = GameAgent::Instance().Sec();
    const std::string fileName = CorvantisUtils::make64(LOGIN_ID);

    std::optional<CorvantisUtils::Bytes> stored;
    m_isSameAccount = CorvantisUtils::ReadFromFile(fileName, stored);
    if (stored && !stored->empty()) {
        std::string lastId;
        const bool isReadable = cipher.TryDecrypt({stored->data(), stored->size()}, lastId);
        m_isSameAccount = isReadable && (lastId == id || lastId == getAccountId());
        if (!isReadable) {
            Log::Warning("{}.dat is damaged, and is kept aside", fileName);
            CorvantisUtils::SetFileAside(fileName);
        }
    }

    try {
        const std::string encrypted = cipher.Encrypt(id);
        CorvantisUtils::SaveToFile(fileName, CorvantisUtils::Bytes(encrypted.begin(), encrypted.end()));
    } catch (const std::exception& failure) {
        Log::Warning("checkSameAccount Encryption Fail!\n{}", failure.what());
    }
    if (GServiceSetting::isLogging()) Log::Info("Check Same Account : {}", LogText::Of(m_isSameAccount));
}

void GServiceBase::later(std::function<void()> answer) {
    MainThreadDispatcher::Instance().enqueue(ServiceCallback<>(UntilDestroyed(), std::move(answer)));
}

}  // namespace Corvantis::GService
