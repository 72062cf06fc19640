#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "platform/account/DeviceAccount.h"

namespace Tarnvale {
class SaveFile;
}

namespace Tarnvale::Platform {

struct Achievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
    DateTime lastReportedDate;
};

// The platform's own services for a player. Signing in takes the device account and asks nothing; achievements, scores
// and saved data stay in game-services.json. It has no screens, and logs the ones that are asked for.
class GameServices {
public:
    static GameServices& Current();

    bool SignIn();
    void SignOut() { account.reset(); }

    // Null while nobody is signed in, and the two texts are then empty.
    const DeviceAccount* Account() const { return account ? &*account : nullptr; }
    std::string PlayerId() const;
    std::string PlayerName() const;

    // These fail while nobody is signed in. Only a better progress or score replaces the stored one.
    bool ReportProgress(const std::string& achievementId, double percent);
    bool ReportScore(const std::string& leaderboardId, std::int64_t score);
    bool WriteData(const std::string& name, const std::string& data);
    // A slot that was never written is empty.
    std::optional<std::string> ReadData(const std::string& name);
    std::vector<Achievement> Achievements();

    void ShowAchievements() const;
    // The default one for an empty id.
    void ShowLeaderboard(const std::string& leaderboardId = {}) const;

private:
    SaveFile& Records();
    void Store(const std::string& key, std::string text);

    std::optional<DeviceAccount> account;
    std::shared_ptr<SaveFile> records;
};

}  // namespace Tarnvale::Platform
