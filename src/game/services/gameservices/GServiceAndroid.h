#pragma once

#include "game/services/gameservices/GServiceBase.h"
#include "game/services/gameservices/GServicePluginClient.h"

namespace Corvantis::GService {

// The game services through the publisher's plug-in.
class GServiceAndroid final : public GServiceBase {
public:
    // The preference that is 1 when the next start must not sign in silently.
    static constexpr std::string_view SIGN_IN_STATE = "GplayNowSignIn";

    GServiceAndroid();

    void setupClient() override;
    void connect(const CodeCallback& callback) override;
    bool isLogined() const override { return m_client.isSignedIn(); }
    std::string getAccountId() const override { return isLogined() ? m_client.getPlayerId() : ""; }
    std::string getGoogleId() const override { return isLogined() ? m_client.getGoogleId() : ""; }
    void getAuthData(const TextCallback& callback, bool isGServicePlayer) override;
    std::string getAccountName() const override { return m_client.getPlayerName(); }
    void showDefaultLeaderBoardUI() override;
    void showLeaderBoardUI(Text id) override;
    void showAchievementUI() override;
    void submitScore(Text id, std::int64_t score, const ScoreCallback& callback) override;
    bool getAchievements() override;
    void reportAchievement(Text achvId, double percent, const TextCallback& callback) override;
    void saveCloudData(Text slotKey, Text data, const CodeCallback& callback) override;
    void loadCloudData(Text key, const TextCallback& callback) override;
    void logout(const CodeCallback& callback) override;
    void onLoginResult(bool success) override;
    void checkSameAccount() override { compareWithLastAccount(getGoogleId()); }

private:
    using Result = const Android::PluginResult&;

    static bool checkNeedAutoLogin();
    static void setAutoLoginNextTime(bool onOff);

    void onSignInResult(Result result) { onLoginResult(result.success); }
    void onRequestAuthCode(Result result);
    void onLoadGameDone(Result result);
    void onSaveGameDone(Result result);
    void onGetAchievementResult(Text content);
    void returnReadData(GSCode code, Text data);

    CodeCallback m_onCloudSavedReturn;
    TextCallback m_onCloudDataReturn;
    TextCallback m_onRequestAuthCodeReturn;
    Android::GServicePluginClient m_client;
    bool m_isGServicePlayer = false;
};

}  // namespace Corvantis::GService
