#pragma once

#include <cstdint>
#include <string>

namespace Tarnvale::Platform {

// Hears the plug-in's answers. A phone's plug-in calls it on threads of its own; this one, inside the call that asked.
class GameServicesListener {
public:
    virtual void onSignInResult(bool result, const std::string& message) = 0;
    virtual void onSignOutResult(bool result) = 0;
    virtual void onRequestAuthCodeResult(bool result, const std::string& message) = 0;
    virtual void onReadDataResult(bool result, const std::string& data) = 0;
    virtual void onWriteDataResult(bool result, const std::string& data) = 0;
    // Groups of four, all separated by commas: id, percent, completed, "yyyy MM dd HH mm ss".
    virtual void onGetAchievementResult(const std::string& data) = 0;

protected:
    ~GameServicesListener() = default;
};

// `GameServices` in the shape of the publisher's plug-in.
class GameServicesPlugin {
public:
    struct Options {
        bool isLogging = false;
        bool isCloudSave = false;
        bool isAuthCodeWanted = false;
        // The service for which auth codes are made.
        std::string webClientId;
    };

    explicit GameServicesPlugin(GameServicesListener& listener) : listener(listener) {}

    void configure(Options chosen) { options = std::move(chosen); }
    // The device account's codes never expire, so there is nothing to switch.
    void setAccessTypeOffline() {}
    void setRequestServerAuthCode() { options.isAuthCodeWanted = true; }

    void signIn();
    // Without `isAutoLogin` there is no answer either: it would be taken for that of a later `signIn`.
    void signInSilently(bool isAutoLogin);
    void signOut();

    bool isSignedIn() const;
    std::string getGoogleId() const;
    std::string getIdToken() const;
    std::string getPlayerId() const;
    std::string getPlayerName() const;
    void getServerAuthCode();

    void submitAchievement(const std::string& achievementId, float percentage);
    void submitScore(const std::string& leaderboardId, std::int64_t score);
    void getAchievements();
    void showAchievement();
    void showLeaderboard(const std::string& leaderboardId = {});

    void readData(const std::string& name);
    void writeData(const std::string& name, const std::string& data);

private:
    GameServicesListener& listener;
    Options options;
};

}  // namespace Tarnvale::Platform
