/*
 * Gives the game a single object for sign-in, scores, achievements, boards and cloud saves. Calls
 * are passed on to the service object, and results come back through the callback handed in or
 * through the two subjects, which the invoke methods raise. The agent has to be made by
 * createInstanceIfNeed, which Instance() calls, because that also creates the service and the
 * cipher.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/services/gameservices/GServiceBase.h"
#include "game/services/gameservices/os/CloudKvChanges.h"
#include "game/services/security/ISec.h"
#include "platform/gameservices/GameServices.h"

namespace Corvantis::GService {

// The game's one entry to the platform's game services. Call `setupClient` before the first `connect`.
class GameAgent : public Tarnvale::Component {
public:
    using Text = const std::string&;
    using Achievements = std::vector<Tarnvale::Platform::Achievement>;

    static GameAgent& Instance();
    static void createInstanceIfNeed();
    // Asks without creating, unlike Instance().
    static bool getIsInitialized();

    // The cipher with the settings' pass phrase.
    const Security::IAS& Sec() const { return *sec; }

    void setupClient() { m_gameServiceInstance->setupClient(); }
    void connect(const CodeCallback& callback) { m_gameServiceInstance->connect(callback); }
    void logout(const CodeCallback& callback) { m_gameServiceInstance->logout(callback); }
    void addExtraLoginCallback(const CodeCallback& callback);
    void removeExtraLoginCallback(const CodeCallback& callback);

    bool isSameAccount() const { return m_gameServiceInstance->isSameAccount(); }
    bool isLoggingIn() const { return m_gameServiceInstance->isLoggingIn(); }
    bool isLogined() const { return m_gameServiceInstance->isLogined(); }
    std::string getAccountId() const { return m_gameServiceInstance->getAccountId(); }
    std::string getGoogleId() const { return m_gameServiceInstance->getGoogleId(); }
    std::string getAccountName() const { return m_gameServiceInstance->getAccountName(); }
    // The text is a JSON object with "id" and "auth_code"; the id is the player id when `isGServicePlayer`.
    void getAuthData(const TextCallback& callback, bool isGServicePlayer);

    void showDefaultLeaderBoardUI() { m_gameServiceInstance->showDefaultLeaderBoardUI(); }
    void showLeaderBoardUI(Text id) { m_gameServiceInstance->showLeaderBoardUI(id); }
    void showAchievementUI() { m_gameServiceInstance->showAchievementUI(); }
    // Without a signed-in player the callback runs before this returns; otherwise it gets the
    // platform's result through a later task.
    void submitScore(Text id, std::int64_t score, const ScoreCallback& callback);
    // False means that no player is signed in and no event will follow; after true the records
    // arrive through m_onAchievementLoaded.
    bool getAchievements() { return m_gameServiceInstance->getAchievements(); }
    // The callback stays subscribed to `m_onAchievementLoaded`.
    bool getAchievements(const Common::ServiceCallback<Achievements>& callback);
    // percent is a fraction: 1 is sent to the platform as 100. A value no higher than the known
    // progress is answered with ALREADY_REPORTED and not sent.
    void reportAchievement(Text achvId, double percent, const TextCallback& callback);
    void resetAchievement(const CodeCallback& callback) { m_gameServiceInstance->resetAchievement(callback); }

    void saveCloudData(Text key, Text data, const CodeCallback& callback);
    void loadCloudData(Text key, const TextCallback& callback) { m_gameServiceInstance->loadCloudData(key, callback); }
    void deleteAllCloudData(const CodeCallback& callback) { m_gameServiceInstance->deleteAllCloudData(callback); }

    // Public because GServiceBase calls it, both after a platform load and after reading the
    // native side's text.
    void invokeAchievementLoaded(const Achievements& records) { m_onAchievementLoaded.Emit(records); }
    void invokeCloudKvChanged(const CloudKvDataChanged& change) { m_onCloudKvDataExternalChanged.Emit(change); }

    // Raised even when a load brings no records.
    Tarnvale::Subject<Achievements> m_onAchievementLoaded;
    Tarnvale::Subject<CloudKvDataChanged> m_onCloudKvDataExternalChanged;

private:
    // Runs once, right after registration; a second run would replace the service and drop its
    // state.
    void init();

    // Null until init; the forwarding methods use it unchecked.
    std::unique_ptr<GServiceBase> m_gameServiceInstance;
    // Set last in init, after the service.
    std::unique_ptr<Security::IAS> sec;
};

}  // namespace Corvantis::GService
