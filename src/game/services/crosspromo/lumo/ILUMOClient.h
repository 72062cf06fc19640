/*
 * Declares what `LUMOAgent` needs from a platform: calls go down through the virtual methods, and
 * results come back as events. The factory returns the implementation, which the agent owns
 * through this base class.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"

namespace Corvantis::LUMO {

// The bridge to a platform's cross-promotion plug-in. Its events are raised on the main thread.
class ILUMOClient {
public:
    virtual ~ILUMOClient() = default;

    Tarnvale::Subject<> OnInitDone;
    // Carries the plug-in's message; the agent passes on only the failure.
    Tarnvale::Subject<std::string> OnInitFailed;
    Tarnvale::Subject<> OnMoreGameClosed;
    Tarnvale::Subject<> OnInterstitialClosed;
    Tarnvale::Subject<bool> OnConsentReturned;

    virtual void initialize(const std::string& gameId, bool debug) = 0;
    virtual void connect() = 0;
    virtual void setCustomUserId(const std::string& userId) = 0;
    virtual void setCustomLanguage(const std::string& languageId) = 0;

    virtual void setMoreGameCacheOnStartOnly(bool isOn) = 0;
    virtual void setMoreGameAutoCache(bool isOn) = 0;
    // The number is an `AnimationType` cast to int, so the order of that enum matters:
    // `FromBottom` is 0, `FromRight` 3.
    virtual void setMoreGameAnimationType(int type) = 0;
    virtual bool isMoreGameCached() const = 0;
    virtual void cacheMoreGames() = 0;
    // False means the page was refused, and the agent then drops the callback.
    virtual bool showMoreGames() = 0;

    virtual void setInterstitialAutoCache(bool isOn) = 0;
    // Takes the plug-in's keys, not the game's location names; `LUMOAgent` translates before it
    // calls.
    virtual void setInterstitialLocationList(std::vector<std::string> keys) = 0;
    virtual void setInterstitialAnimationType(int type) = 0;
    virtual bool isInterstitialCached(const std::string& key) const = 0;
    virtual void cacheInterstitial(const std::string& key) = 0;
    virtual void cacheAllInterstitials() = 0;
    virtual bool showInterstitial(const std::string& key) = 0;

    virtual void removeDeepLinkData() = 0;
    virtual std::string getDeepLinkData() const = 0;

    virtual void setConsent(bool isGiven) = 0;
    virtual bool isConsentGiven() const = 0;
    virtual void showConsentDialog(const std::string& privacyPage) = 0;
};

namespace LUMOClientFactory {

// That of this platform.
std::unique_ptr<ILUMOClient> buildLUMOClient();

}  // namespace LUMOClientFactory
}  // namespace Corvantis::LUMO
