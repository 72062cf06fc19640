#pragma once

#include <string>
#include <vector>

#include "platform/crosspromo/ICrossPromotionListener.h"
#include "platform/dialog/ServiceDialog.h"

namespace Tarnvale::Platform {

// Stands in for the publisher's cross-promotion plug-in, with plain dialogs. They ship with the game, so all are ready
// once it is connected. It shows one at a time, and every show that it accepts ends in its close event.
class CrossPromotionPlugin {
public:
    static constexpr const char* MoreGamesTemplate = "MoreGamesDialog";
    static constexpr const char* InterstitialTemplate = "InterstitialDialog";

    // What the game tells the plug-in. Only the locations make a difference here.
    struct Options {
        std::vector<std::string> interstitialLocations;
        bool allowsPortrait = true;
        bool allowsLandscape = false;
        bool cachesMoreGames = true;
        bool cachesMoreGamesOnStartOnly = true;
        bool cachesInterstitials = true;
        int moreGamesAnimation = 0;
        int interstitialAnimation = 0;
        std::string customId;
        std::string customLanguage;
    };

    static CrossPromotionPlugin& Current();

    Options options;
    std::string deepLinkData;

    void Initialize(const std::string& gameId, Ref<ICrossPromotionListener> listener);
    void Connect();

    bool IsMoreGamesReady() const { return isConnected; }
    void CacheMoreGames() const;
    bool ShowMoreGames();

    bool IsInterstitialReady(const std::string& location) const;
    void CacheInterstitial(const std::string& location) const;
    void CacheAllInterstitials() const;
    bool ShowInterstitial(const std::string& location);

    // The answer is kept with the device's preferences.
    void SetConsent(bool isGiven);
    bool IsConsentGiven() const;
    void ShowConsentDialog(const std::string& privacyPage);

private:
    bool Show(const char* templateName, std::function<void()> onClosed);

    Ref<ICrossPromotionListener> listener;
    Ref<ServiceDialog> dialog;
    std::string gameId;
    bool isConnected = false;
};

}  // namespace Tarnvale::Platform
