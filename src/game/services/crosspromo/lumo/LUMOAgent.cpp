/*
 * Passes the game's requests to the platform client and routes the client's events to callbacks
 * held in one slot per kind. A callback goes into its slot before the client is called, so an
 * answer that arrives during the call still finds it. Location names are turned into the plug-in's
 * keys on the way.
 */
#include "game/services/crosspromo/lumo/LUMOAgent.h"

#include "engine/scene/Engine.h"

namespace Corvantis::LUMO {
namespace {

std::string KeyOf(const std::string& locationName) {
    return LUMOSetting::Instance().getLocationKeyFromName(locationName);
}

// The callback is kept first, because a plug-in may close its page before it has answered. A refusal leaves the
// callback of a page that is already open.
template <class Show>
bool ShowWith(Tarnvale::OneShot<>& slot, Tarnvale::Lifetime owner, std::function<void()> onClosed, Show show) {
    Tarnvale::OneShot<> earlier = slot;
    slot.Keep(std::move(owner), std::move(onClosed));
    // Once accepted, the new callback owns the slot and the earlier one is dropped with the local
    // copy.
    if (show()) return true;
    slot = std::move(earlier);
    return false;
}

}  // namespace

LUMOAgent& LUMOAgent::Instance() {
    return Tarnvale::Slot<LUMOAgent>();
}

LUMOAgent::LUMOAgent() {
    // The subscriptions last for the whole run, as they serve every caller; each callback's own
    // owner is given when it is kept.
    const Lifetime& run = Tarnvale::Engine::Current().UntilEnded();
    m_client->OnInitDone.Subscribe(run, [this] { OnInitDone(); });
    m_client->OnInitFailed.Subscribe(run, [this] { OnInitFail(); });
    m_client->OnMoreGameClosed.Subscribe(run, [this] { OnMoreGameBack(); });
    m_client->OnInterstitialClosed.Subscribe(run, [this] { OnInterstitialClosed(); });
    m_client->OnConsentReturned.Subscribe(run, [this](bool isGiven) { OnConsentReturn(isGiven); });
}

void LUMOAgent::initClient() {
    const LUMOSetting& setting = LUMOSetting::Instance();
    // The start-only caching flag and the location keys reach the client before `initialize`; the
    // animation types follow it.
    m_client->setMoreGameCacheOnStartOnly(setting.isAutoCachedMoreGameOnStart());
    m_client->setInterstitialLocationList(setting.InterstitialsLocationList());
    m_client->initialize(setting.GameId(), setting.isLogging());
    setMoreGameAnimationType(setting.MoreGameAnimationType());
    setInterstitialAnimationType(setting.InterstitialAnimationType());
}

void LUMOAgent::connect(Lifetime owner, std::function<void(bool)> callback) {
    m_initCallback.Keep(std::move(owner), std::move(callback));
    m_client->connect();
}

bool LUMOAgent::showMoreGame(Lifetime owner, std::function<void()> onClosed) {
    return ShowWith(m_moreGameCallback, std::move(owner), std::move(onClosed),
                    [&] { return m_client->showMoreGames(); });
}

void LUMOAgent::setAutoCacheMoreGame(bool isOn) {
    // Changes the setting as well as the client, so that readers of `LUMOSetting` see the same
    // value.
    LUMOSetting::Instance().setAutoCacheMoreGame(isOn);
    m_client->setMoreGameAutoCache(isOn);
}

void LUMOAgent::setMoreGameAnimationType(AnimationType type) {
    m_client->setMoreGameAnimationType(static_cast<int>(type));
}

bool LUMOAgent::isInterstitialReady(const std::string& locationName) const {
    // A name that is not listed logs a warning and goes on as an empty key.
    return m_client->isInterstitialCached(KeyOf(locationName));
}

void LUMOAgent::cacheInterstitial(const std::string& locationName) {
    m_client->cacheInterstitial(KeyOf(locationName));
}

bool LUMOAgent::showInterstitial(const std::string& locationName, Lifetime owner, std::function<void()> onClosed) {
    return ShowWith(m_interstitialCallback, std::move(owner), std::move(onClosed),
                    [&] { return m_client->showInterstitial(KeyOf(locationName)); });
}

void LUMOAgent::setAutoCacheInterstitial(bool isOn) {
    LUMOSetting::Instance().setAutoCacheInterstitial(isOn);
    m_client->setInterstitialAutoCache(isOn);
}

void LUMOAgent::setInterstitialAnimationType(AnimationType type) {
    m_client->setInterstitialAnimationType(static_cast<int>(type));
}

void LUMOAgent::showConsent(const std::string& privacyPage, Lifetime owner, std::function<void(bool)> callback) {
    // The dialog call reports no refusal, so the slot is not restored as it is in `ShowWith`.
    m_consentCallback.Keep(std::move(owner), std::move(callback));
    m_client->showConsentDialog(privacyPage);
}

void LUMOAgent::whenConsentGiven(const Lifetime& owner, std::function<void()> action) const {
    if (isConsentGiven()) return action();
    // Listens to the event itself rather than using the consent slot, so several callers can wait
    // beside an open `showConsent`. Answers of false, true, true run the action once, at the first
    // true.
    m_client->OnConsentReturned.AsStream()
        .Filter([](bool isGiven) { return isGiven; })
        .First()
        .Subscribe(owner, std::move(action));
}

}  // namespace Corvantis::LUMO
