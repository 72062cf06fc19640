/*
 * Gives the game one shared object for consent, the more-games page, interstitials and deep links.
 * Simple calls go straight to the client, while those that need settings, key lookup or a callback
 * are in the source file. Call `initClient` before `connect`, as both managers do; the result of
 * `connect` arrives through its callback.
 */
#pragma once

#include "game/services/OneShot.h"
#include "game/services/crosspromo/lumo/ILUMOClient.h"
#include "game/services/crosspromo/lumo/LUMOSetting.h"

namespace Corvantis::LUMO {

// The game's way to the cross-promotion service: it applies the settings, and turns the client's events into callbacks
// that run once. When a show answers false, its callback is never called.
class LUMOAgent {
public:
    using Lifetime = Tarnvale::Lifetime;

    static LUMOAgent& Instance();

    LUMOAgent();

    void initClient();
    void connect(Lifetime owner, std::function<void(bool isConnected)> callback);
    void setCustomUserId(const std::string& userId) { m_client->setCustomUserId(userId); }
    void setCustomLanguage(const std::string& languageId) { m_client->setCustomLanguage(languageId); }

    bool isMoreGameReady() const { return m_client->isMoreGameCached(); }
    void cacheMoreGame() { m_client->cacheMoreGames(); }
    // Returns whether the page was accepted, not whether it has closed; `onClosed` tells that.
    bool showMoreGame(Lifetime owner, std::function<void()> onClosed);
    void setAutoCacheMoreGame(bool isOn);
    void setMoreGameAnimationType(AnimationType type);

    bool isInterstitialReady(const std::string& locationName) const;
    void cacheInterstitial(const std::string& locationName);
    void cacheAllInterstitials() { m_client->cacheAllInterstitials(); }
    // Takes the game's location name, as do the other interstitial calls that name a place.
    bool showInterstitial(const std::string& locationName, Lifetime owner, std::function<void()> onClosed);
    void setAutoCacheInterstitial(bool isOn);
    void setInterstitialAnimationType(AnimationType type);

    std::string getDeepLinkData() const { return m_client->getDeepLinkData(); }
    void removeDeepLinkData() { m_client->removeDeepLinkData(); }

    bool isConsentGiven() const { return m_client->isConsentGiven(); }
    void setConsent(bool isGiven) { m_client->setConsent(isGiven); }
    void showConsent(const std::string& privacyPage, Lifetime owner, std::function<void(bool isGiven)> callback);

    // At once when consent exists, else when the player gives it.
    void whenConsentGiven(const Lifetime& owner, std::function<void()> action) const;

private:
    // Success and failure share one slot, so a connection attempt is answered by whichever comes
    // first.
    void OnInitDone() { m_initCallback.Answer(true); }
    void OnInitFail() { m_initCallback.Answer(false); }
    void OnMoreGameBack() { m_moreGameCallback.Answer(); }
    void OnInterstitialClosed() { m_interstitialCallback.Answer(); }
    void OnConsentReturn(bool isGiven) { m_consentCallback.Answer(isGiven); }

    // Built by its initialiser, so it exists when the constructor's body subscribes to its events.
    std::unique_ptr<ILUMOClient> m_client = LUMOClientFactory::buildLUMOClient();
    // Each slot holds one callback, so a second `connect` takes the place of one still waiting.
    Tarnvale::OneShot<bool> m_initCallback;
    Tarnvale::OneShot<> m_moreGameCallback;
    Tarnvale::OneShot<> m_interstitialCallback;
    Tarnvale::OneShot<bool> m_consentCallback;
};

}  // namespace Corvantis::LUMO
