/*
 * Translates the plug-in's calls into calls on the shared `GameServices`, and turns the return
 * values into listener callbacks. The options are read at each call, so auth codes and saved data
 * follow the latest configuration. Signing in comes first: until then the getters give empty
 * texts, and requests for codes or saved data are answered with a failure.
 */
#include "platform/gameservices/GameServicesPlugin.h"

#include "engine/base/Log.h"
#include "platform/gameservices/GameServices.h"

namespace Tarnvale::Platform {
namespace {

// Goes to the listener in place of the data when a read or write fails. One text covers both
// causes, so the listener cannot tell them apart.
const std::string NO_SAVED_DATA = "Saved data needs a sign-in, and must be switched on";

// Points into the account that `GameServices` holds, and signing out ends that object. Ask again
// for each use instead of keeping the pointer.
const DeviceAccount* Account() {
    return GameServices::Current().Account();
}

std::string Describe(const Achievement& achievement) {
    const DateTime date = achievement.lastReportedDate;
    // The date's parts are split by spaces, so that commas separate only the four values: 5 March
    // 2024, 07:08:09 becomes "2024 03 05 07 08 09". Nothing is escaped, so an id must not contain
    // a comma. `completed` is written as true or false.
    return fmt::format("{},{},{},{:04} {:02} {:02} {:02} {:02} {:02}", achievement.id, achievement.percentCompleted,
                       achievement.completed, date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(),
                       date.Second());
}

}  // namespace

void GameServicesPlugin::signIn() {
    if (options.isLogging) Log::Info("Signing in with the device account");
    const bool isSignedIn = GameServices::Current().SignIn();
    listener.onSignInResult(isSignedIn, isSignedIn ? "Signed in" : "The device account cannot be stored");
}

void GameServicesPlugin::signInSilently(bool isAutoLogin) {
    if (isAutoLogin) signIn();
}

void GameServicesPlugin::signOut() {
    GameServices::Current().SignOut();
    // Signing out has no way to fail, and answers true even when nobody was signed in.
    listener.onSignOutResult(true);
}

bool GameServicesPlugin::isSignedIn() const {
    return Account() != nullptr;
}

std::string GameServicesPlugin::getGoogleId() const {
    return Account() ? Account()->Id() : "";
}

std::string GameServicesPlugin::getIdToken() const {
    // This code and the one from `getServerAuthCode` differ only in the text given to `AuthCode`,
    // so the two prefixes must stay different.
    return Account() ? Account()->AuthCode("id token for " + options.webClientId) : "";
}

std::string GameServicesPlugin::getPlayerId() const {
    return GameServices::Current().PlayerId();
}

std::string GameServicesPlugin::getPlayerName() const {
    return GameServices::Current().PlayerName();
}

void GameServicesPlugin::getServerAuthCode() {
    // Needs both a sign-in and the option; the listener is answered either way, so a caller that
    // waits is not left hanging.
    if (!Account() || !options.isAuthCodeWanted) return listener.onRequestAuthCodeResult(false, "No auth code");
    listener.onRequestAuthCodeResult(true, Account()->AuthCode("auth code for " + options.webClientId));
}

void GameServicesPlugin::submitAchievement(const std::string& achievementId, float percentage) {
    // The result is not passed on: without a sign-in nothing is stored, and the listener hears
    // nothing of it.
    GameServices::Current().ReportProgress(achievementId, percentage);
}

void GameServicesPlugin::submitScore(const std::string& leaderboardId, std::int64_t score) {
    GameServices::Current().ReportScore(leaderboardId, score);
}

void GameServicesPlugin::getAchievements() {
    std::string list;
    for (const Achievement& achievement : GameServices::Current().Achievements()) {
        // The comma goes before every entry but the first, so none trails. Without achievements
        // the listener gets an empty text.
        list += (list.empty() ? "" : ",") + Describe(achievement);
    }
    listener.onGetAchievementResult(list);
}

void GameServicesPlugin::showAchievement() {
    GameServices::Current().ShowAchievements();
}

void GameServicesPlugin::showLeaderboard(const std::string& leaderboardId) {
    GameServices::Current().ShowLeaderboard(leaderboardId);
}

void GameServicesPlugin::readData(const std::string& name) {
    // With the option off the storage is not even asked, and the read fails as it does without a
    // sign-in.
    const auto data = options.isCloudSave ? GameServices::Current().ReadData(name) : std::nullopt;
    listener.onReadDataResult(data.has_value(), data.value_or(NO_SAVED_DATA));
}

void GameServicesPlugin::writeData(const std::string& name, const std::string& data) {
    const bool isWritten = options.isCloudSave && GameServices::Current().WriteData(name, data);
    // A successful write answers with the slot's name, not with the data.
    listener.onWriteDataResult(isWritten, isWritten ? name : NO_SAVED_DATA);
}

}  // namespace Tarnvale::Platform
