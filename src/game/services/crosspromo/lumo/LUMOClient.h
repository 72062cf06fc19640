/*
 * Sits between the agent and the cross-promotion plug-in, facing both ways: as `ILUMOClient` it
 * takes the agent's calls, and as the plug-in's listener it receives reports. Setters mostly write
 * to the plug-in's options, while actions and queries call the plug-in directly. It registers
 * itself as listener in `initialize`, so that call has to come before any report can arrive.
 */
#pragma once

#include "game/services/crosspromo/lumo/ILUMOClient.h"
#include "platform/crosspromo/CrossPromotionPlugin.h"

namespace Corvantis::LUMO::Android {

// Calls the plug-in, and turns what it reports into the client's events.
class LUMOClient final : public ILUMOClient, public Tarnvale::Platform::ICrossPromotionListener {
public:
    void initialize(const std::string& gameId, bool debug) override;
    void connect() override { plugin.Connect(); }
    // Only stores the value in the options; no call to the plug-in is made here.
    void setCustomUserId(const std::string& userId) override { plugin.options.customId = userId; }
    void setCustomLanguage(const std::string& languageId) override { plugin.options.customLanguage = languageId; }

    void setMoreGameCacheOnStartOnly(bool isOn) override { plugin.options.cachesMoreGamesOnStartOnly = isOn; }
    void setMoreGameAutoCache(bool isOn) override { plugin.options.cachesMoreGames = isOn; }
    void setMoreGameAnimationType(int type) override { plugin.options.moreGamesAnimation = type; }
    bool isMoreGameCached() const override { return plugin.IsMoreGamesReady(); }
    void cacheMoreGames() override { plugin.CacheMoreGames(); }
    // The plug-in's own answer, which `LUMOAgent` uses to keep or drop the new callback.
    bool showMoreGames() override { return plugin.ShowMoreGames(); }

    void setInterstitialAutoCache(bool isOn) override { plugin.options.cachesInterstitials = isOn; }
    void setInterstitialLocationList(std::vector<std::string> keys) override;
    void setInterstitialAnimationType(int type) override { plugin.options.interstitialAnimation = type; }
    // Passes the key on unchecked; names were already translated by the agent.
    bool isInterstitialCached(const std::string& key) const override { return plugin.IsInterstitialReady(key); }
    void cacheInterstitial(const std::string& key) override { plugin.CacheInterstitial(key); }
    void cacheAllInterstitials() override { plugin.CacheAllInterstitials(); }
    bool showInterstitial(const std::string& key) override { return plugin.ShowInterstitial(key); }

    // The data stays readable until this clears it, since reading does not consume it.
    void removeDeepLinkData() override { plugin.deepLinkData.clear(); }
    std::string getDeepLinkData() const override { return plugin.deepLinkData; }

    void setConsent(bool isGiven) override { plugin.SetConsent(isGiven); }
    bool isConsentGiven() const override { return plugin.IsConsentGiven(); }
    void showConsentDialog(const std::string& privacyPage) override { plugin.ShowConsentDialog(privacyPage); }

    // Lets a `Ref` point at it.
    const Tarnvale::Lifetime& UntilDestroyed() { return life.Current(); }

private:
    // The listener's methods begin with a small letter and the inherited events with a capital:
    // `onInitDone` is called by the plug-in and emits `OnInitDone`.
    void onInitDone() override;
    void onInitFailed(const std::string& message) override;
    void onMoreGamesClosed() override;
    void onMoreGamesCachedReady() override;
    void onMoreGamesCachedError(const std::string& message) override;
    void onInterstitialClosed(const std::string& location) override;
    void onInterstitialCachedReady(const std::string& location) override;
    void onInterstitialCachedError(const std::string& location, const std::string& message) override;
    void onConsentDialogResult(bool consentGiven) override;

    void Print(const std::string& line) const;

    // A reference to the current plug-in, which this class does not own; options written through
    // it are stored there, not here.
    Tarnvale::Platform::CrossPromotionPlugin& plugin = Tarnvale::Platform::CrossPromotionPlugin::Current();
    // Supplies the lifetime that `UntilDestroyed` hands out.
    Tarnvale::Scope life;
    // Stays false until `initialize`, so anything printed earlier is dropped.
    bool isDebugLog = false;
};

}  // namespace Corvantis::LUMO::Android
