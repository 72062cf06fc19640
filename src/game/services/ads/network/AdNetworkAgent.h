#pragma once

#include <optional>

#include "game/services/OneShot.h"
#include "platform/adverts/AdNetwork.h"

namespace Corvantis::Ads {

// Starts the advert network, turns its events into one answer for each video, and silences and stops the game while a
// video plays. It outlives the scenes.
class AdNetworkAgent : public Tarnvale::Component {
public:
    // Seconds of real time between the end of a video and its answer, in which a late reward still counts.
    static constexpr double INTERVAL_TIME = 0.3;

    static AdNetworkAgent& Instance();
    static void createInstanceIfNeeded();

    void validateIntegration() const;
    void setConsent(bool isGiven);
    void setUserId(std::string userId);
    void setServerParams(std::map<std::string, std::string> parameters);

    // An empty placement is the default one. When a show answers false, its callback is never called.
    bool isVideoAdsAvailable(const std::string& placement = "") const;
    bool showVideoAds(const std::string& placement, Tarnvale::Lifetime owner,
                      std::function<void(bool isRewarded)> callback);

    bool isInterstitialsAvailable(const std::string& placement = "");
    bool showInterstitials(const std::string& placement, Tarnvale::Lifetime owner, std::function<void()> onClosed);

    void showBanner(Tarnvale::Platform::BannerSize size, Tarnvale::Platform::BannerPosition position,
                    const std::string& placement = "");
    void deleteBanner();

private:
    enum class VideoStage { Idle, Pending, Due };

    void OnCreated() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;

    void init();
    void onVideoEvent(Tarnvale::Platform::VideoEvent event);
    void onInterstitialEvent(Tarnvale::Platform::InterstitialEvent event);
    void prepareReturnVideoCallback();
    void holdGame();
    void releaseGame();

    VideoStage m_videoStage = VideoStage::Idle;
    bool m_videoRewarding = false;
    double m_startTime = 0;
    std::optional<float> m_timeScaleNow;  // while the game is held
    Tarnvale::OneShot<bool> m_videoAdsCallback;
    Tarnvale::OneShot<> m_interstitialCallback;
};

}  // namespace Corvantis::Ads
