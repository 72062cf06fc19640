/*
 * Keeps a player's achievements, best scores and saved data as text in one save file, told apart
 * by the prefix of their keys. `SignIn` sets the account that the reports, reads and writes check
 * first; `Records` opens the file on first use, and `Store` saves an entry and requests the write.
 * The keys do not contain the account's id, so signing out hides the entries without removing
 * them.
 */
#include "platform/gameservices/GameServices.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Storage.h"

namespace Tarnvale::Platform {

namespace {

// `ReportProgress` puts this before the id and `Achievements` cuts it off again. With another
// text, entries already stored would no longer be listed.
const std::string ACHIEVEMENT_PREFIX = "achievement/";

// An achievement as it is stored. The names in `Fields` belong to the saved format, so older
// records would not match a renamed one.
struct Progress {
    double percent = 0;
    DateTime reported;

    void Fields(FieldList& f) {
        f("percent", percent);
        f("reported", reported);
    }
};

template <class Record>
std::optional<Record> Parsed(std::string_view text) {
    Record record{};
    // A true result from `ReadRecord` means that the text could not be read.
    if (ReadRecord(text, record)) return std::nullopt;
    return record;
}

}  // namespace

GameServices& GameServices::Current() {
    return Slot<GameServices>();
}

bool GameServices::SignIn() {
    // An account already held is kept, so signing in twice does not load or create it again.
    if (!account) account = DeviceAccount::LoadOrCreate();
    return account.has_value();
}

std::string GameServices::PlayerId() const {
    return account ? "player-" + account->Id() : "";
}

std::string GameServices::PlayerName() const {
    return account ? "Player " + account->Id().substr(0, 4) : "";
}

bool GameServices::ReportProgress(const std::string& achievementId, double percent) {
    if (!account) return false;
    const std::string key = ACHIEVEMENT_PREFIX + achievementId;
    const auto best = Parsed<Progress>(Records().Load(key));
    // A record that cannot be read counts as no best, and any report then replaces it. With 50
    // stored, 40 and 50 change nothing, not even the date, while 75 is stored with the current
    // time.
    if (!best || percent > best->percent) Store(key, WriteRecord(Progress{percent, Host::Current().Now()}));
    return true;
}

bool GameServices::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    if (!account) return false;
    const std::string key = "score/" + leaderboardId;
    const auto best = Parsed<std::int64_t>(Records().Load(key));
    // Higher is better on every leaderboard: after 1200, a score of 900 is dropped, yet the answer
    // is still true, since that only tells that somebody is signed in.
    if (!best || score > *best) Store(key, std::to_string(score));
    return true;
}

bool GameServices::WriteData(const std::string& name, const std::string& data) {
    if (account) Store("data/" + name, data);
    return account.has_value();
}

std::optional<std::string> GameServices::ReadData(const std::string& name) {
    if (!account) return std::nullopt;
    return Records().Load("data/" + name);
}

std::vector<Achievement> GameServices::Achievements() {
    std::vector<Achievement> achievements;
    for (const auto& [key, text] : Records().AllEntries()) {
        // Scores and saved data share the file, so keys with other prefixes are passed over. While
        // nobody is signed in every entry is, and the list stays empty.
        if (!account || !key.starts_with(ACHIEVEMENT_PREFIX)) continue;
        if (const auto progress = Parsed<Progress>(text)) {
            // Completion is not stored but worked out from the percentage: 99.5 is not complete,
            // 100 is.
            achievements.push_back({key.substr(ACHIEVEMENT_PREFIX.size()), progress->percent, progress->percent >= 100,
                                    progress->reported});
        }
    }
    return achievements;
}

void GameServices::ShowAchievements() const {
    Log::Info("This platform has no achievement screen");
}

void GameServices::ShowLeaderboard(const std::string& leaderboardId) const {
    Log::Info("This platform has no screen for the leaderboard \"{}\"", leaderboardId);
}

SaveFile& GameServices::Records() {
    if (!records) records = Storage::Current().Open("game-services");
    return *records;
}

void GameServices::Store(const std::string& key, std::string text) {
    Records().Save(key, std::move(text));
    Records().RequestWrite();
}

}  // namespace Tarnvale::Platform
