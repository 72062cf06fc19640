#pragma once

#include <map>
#include <vector>

#include "game/services/gameservices/GSCode.h"

namespace Corvantis::GService {

// What every implementation of the game services shares, and their default behaviour on the platform's own services.
class GServiceBase {
public:
    using Text = const std::string&;

    static constexpr std::string_view LOGIN_ID = "gservice_id";

    virtual ~GServiceBase() = default;

    virtual void setupClient() {}
    virtual void connect(const CodeCallback& callback);
    virtual bool isLogined() const;
    virtual std::string getAccountId() const;
    virtual std::string getGoogleId() const { return ""; }
    virtual void getAuthData(const TextCallback& callback, bool isGServicePlayer);
    virtual std::string getAccountName() const;
    virtual void showDefaultLeaderBoardUI();
    virtual void showLeaderBoardUI(Text /*id*/) {}
    virtual void showAchievementUI();
    virtual void submitScore(Text id, std::int64_t score, const ScoreCallback& callback);
    // Whether the request was sent.
    virtual bool getAchievements();
    // `percent` runs from 0 to 1.
    virtual void reportAchievement(Text achvId, double percent, const TextCallback& callback);
    virtual void resetAchievement(const CodeCallback& callback) { callback(GSCode::NOT_SUPPORTED); }
    virtual void setAchievementsFromNative(Text content);
    virtual void saveCloudData(Text slotKey, Text data, const CodeCallback& callback);
    virtual void loadCloudData(Text key, const TextCallback& callback);
    virtual void deleteAllCloudData(const CodeCallback& callback) { callback(GSCode::NOT_SUPPORTED); }
    virtual void logout(const CodeCallback& callback);
    virtual void onLoginResult(bool success);
    virtual void checkSameAccount() { compareWithLastAccount(getAccountId()); }

    // Joins, or leaves, those who wait for the sign-in in flight.
    void addExtraLoginCallback(const CodeCallback& callback);
    void removeExtraLoginCallback(const CodeCallback& callback);

    bool isSameAccount() const { return m_isSameAccount; }
    bool isLoggingIn() const { return m_isLoggingIn; }
    void resetLogin();
    void setAchievementProgress(Text achvId, double percent) { m_achievementList[achvId] = percent; }

protected:
    // The screen that opens after the next successful sign-in.
    enum class LoginAction { None = -1, DefaultLeaderboard = 1, Leaderboard = 2, Achievements = 3 };

    // Answers the callback itself and is false, unless a sign-in has to be started.
    bool beginLogin(const CodeCallback& callback);
    void answerLogin(bool success);
    // Whether the screen can open now; if not, it opens after the sign-in that this starts.
    bool isLoginedFor(LoginAction screen);
    bool canGetAchievements() const;
    // The last account is the same when its stored id is `id` or the account id. Stores `id` for the next time.
    void compareWithLastAccount(Text id);

    const Tarnvale::Lifetime& UntilDestroyed() { return life.Current(); }

    bool m_isLoggingIn = false;
    LoginAction m_loginAction = LoginAction::None;
    std::string m_leaderboardId;
    bool m_isSameAccount = false;
    // Progress in percent, by achievement id.
    std::map<std::string, double> m_achievementList;
    std::vector<CodeCallback> m_loginCallback;

private:
    // The platform's answers arrive through the dispatcher, as the plug-in's do.
    void later(std::function<void()> answer);

    Tarnvale::Scope life;
};

}  // namespace Corvantis::GService
