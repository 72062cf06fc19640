/*
 * Wraps the game-services plug-in for the game. Requests go straight to the plug-in object;
 * answers that take time come back through the overridden listener methods, which raise the
 * matching Subject. A subscriber should therefore be in place before the request whose answer it
 * wants.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "platform/gameservices/GameServicesPlugin.h"

namespace Corvantis::Common {
class MainThreadDispatcher;
}

namespace Corvantis::GService::Android {

// What the text holds depends on the event: for an auth code request it is the code on success and
// a plain message on failure.
struct PluginResult {
    bool success = false;
    std::string text;
};

// The game's side of the game-services plug-in. Whatever thread an answer comes on, its event is raised on the main
// one.
class GServicePluginClient final : public Tarnvale::Platform::GameServicesListener {
public:
    GServicePluginClient();

    // Raised for failures as well, so a subscriber has to look at success before it uses the text.
    Tarnvale::Subject<PluginResult> OnSignInResult;
    Tarnvale::Subject<PluginResult> OnRequestAuthCodeResult;
    Tarnvale::Subject<PluginResult> OnReadDataResult;
    Tarnvale::Subject<PluginResult> OnWriteDataResult;
    // Carries the raw text without a success flag; reading it is left to the subscriber.
    Tarnvale::Subject<std::string> OnAchievementDataResult;

    void configure();
    void signIn() { pluginObject.signIn(); }
    void signInSilently(bool isAutoLogin) { pluginObject.signInSilently(isAutoLogin); }
    void signOut() { pluginObject.signOut(); }
    bool isSignedIn() const { return pluginObject.isSignedIn(); }
    std::string getGoogleId() const { return pluginObject.getGoogleId(); }
    std::string getIdToken() const { return pluginObject.getIdToken(); }
    std::string getPlayerId() const { return pluginObject.getPlayerId(); }
    std::string getPlayerName() const { return pluginObject.getPlayerName(); }
    // The percentage is passed on unscaled, and no listener method of this class reports how the
    // request went.
    void submitAchievement(const std::string& id, float percentage) { pluginObject.submitAchievement(id, percentage); }
    void submitScore(const std::string& id, std::int64_t score) { pluginObject.submitScore(id, score); }
    void showAchievementBoard() { pluginObject.showAchievement(); }
    void getAchievements() { pluginObject.getAchievements(); }
    void showLeaderboard(const std::string& leaderboardId = {}) { pluginObject.showLeaderboard(leaderboardId); }
    void setRequestServerAuthCode() { pluginObject.setRequestServerAuthCode(); }
    void getServerAuthCode() { pluginObject.getServerAuthCode(); }
    void loadData(const std::string& name) { pluginObject.readData(name); }
    void writeData(const std::string& name, const std::string& data) { pluginObject.writeData(name, data); }

    void onSignInResult(bool result, const std::string& message) override;
    void onSignOutResult(bool result) override;
    void onRequestAuthCodeResult(bool result, const std::string& message) override;
    void onReadDataResult(bool result, const std::string& data) override;
    void onWriteDataResult(bool result, const std::string& data) override;
    void onGetAchievementResult(const std::string& data) override;

private:
    void Deliver(std::string logLine, std::function<void()> raise);

    Common::MainThreadDispatcher& dispatcher;
    Tarnvale::Platform::GameServicesPlugin pluginObject{*this};
    // Members are destroyed in reverse order, so this scope ends before pluginObject goes, and
    // tasks still queued then find their lifetime over.
    Tarnvale::Scope life;
    // Must stay below life, from which it is initialised. Deliver copies it into each task.
    const Tarnvale::Lifetime untilDestroyed = life.Current();
};

}  // namespace Corvantis::GService::Android
