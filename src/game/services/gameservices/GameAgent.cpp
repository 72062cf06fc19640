/*
 * Creates the one GameAgent on the shared plug-ins host at first use and forwards the game's calls
 * to the platform service it owns. Creation registers the agent first and initialises it second;
 * the service and the cipher exist only after that. Achievement records come back through a
 * subject rather than a return value.
 */
#include "game/services/gameservices/GameAgent.h"

#include "engine/scene/World.h"
#include "game/services/dispatch/CorvantisUtils.h"
#include "game/services/dispatch/ServiceHost.h"
#include "game/services/gameservices/GServiceAndroid.h"
#include "game/services/gameservices/GServiceSetting.h"

namespace Corvantis::GService {

using namespace Common;

GameAgent& GameAgent::Instance() {
    createInstanceIfNeed();
    return *RegisteredInstance<GameAgent>();
}

void GameAgent::createInstanceIfNeed() {
    if (getIsInitialized()) return;
    auto& agent = FindOrCreateHost(PLUGINS_HOST).Add<GameAgent>();
    // Registered before init, so that a call to Instance() made during init finds this agent
    // instead of adding a second one.
    RegisteredInstance<GameAgent>() = agent;
    agent.init();
}

bool GameAgent::getIsInitialized() {
    return static_cast<bool>(RegisteredInstance<GameAgent>());
}

void GameAgent::init() {
    Tarnvale::World::Current().KeepAcrossScenes(GetObject());
    // Built while sec is still null, so the constructor of the service must not use Sec().
    m_gameServiceInstance = std::make_unique<GServiceAndroid>();
    // RKey() returns the stored Base64 text, so it is decoded here.
    sec = std::make_unique<Security::ISec>(CorvantisUtils::get64(GServiceSetting::RKey()));
}

void GameAgent::addExtraLoginCallback(const CodeCallback& callback) {
    m_gameServiceInstance->addExtraLoginCallback(callback);
}

void GameAgent::removeExtraLoginCallback(const CodeCallback& callback) {
    m_gameServiceInstance->removeExtraLoginCallback(callback);
}

void GameAgent::getAuthData(const TextCallback& callback, bool isGServicePlayer) {
    m_gameServiceInstance->getAuthData(callback, isGServicePlayer);
}

void GameAgent::submitScore(Text id, std::int64_t score, const ScoreCallback& callback) {
    m_gameServiceInstance->submitScore(id, score, callback);
}

bool GameAgent::getAchievements(const ServiceCallback<Achievements>& callback) {
    // Subscribed before the request, so that its event cannot be missed; this happens even if the
    // request is then refused.
    if (callback) m_onAchievementLoaded.Subscribe(UntilDestroyed(), callback);
    return getAchievements();
}

void GameAgent::reportAchievement(Text achvId, double percent, const TextCallback& callback) {
    m_gameServiceInstance->reportAchievement(achvId, percent, callback);
}

void GameAgent::saveCloudData(Text key, Text data, const CodeCallback& callback) {
    m_gameServiceInstance->saveCloudData(key, data, callback);
}

}  // namespace Corvantis::GService
