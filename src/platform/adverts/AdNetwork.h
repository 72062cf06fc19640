#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "platform/dialog/ServiceDialog.h"

namespace Tarnvale::Platform {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerSize { Standard, Large, Rectangle };
enum class BannerPosition { Top, Bottom };

enum class VideoEvent { Opened, Closed, Rewarded, AvailabilityChanged, Started, Ended, ShowFailed };
ENUM_NAMES(VideoEvent, Opened, Closed, Rewarded, AvailabilityChanged, Started, Ended, ShowFailed);

enum class InterstitialEvent { Ready, LoadFailed, ShowSucceeded, ShowFailed, Clicked, Opened, Closed };
ENUM_NAMES(InterstitialEvent, Ready, LoadFailed, ShowSucceeded, ShowFailed, Clicked, Opened, Closed);

// Stands in for an advert network: every video and interstitial is the `AdvertCard`, one at a time. It caps no
// placement, has no banners to give, and sends nothing anywhere.
class AdNetwork {
public:
    // What the game tells a network about itself and the player.
    struct Options {
        bool hasConsent = false;
        bool isPaused = false;
        bool debugsAdapters = false;
        bool tracksNetworkState = false;
        std::string userId;
        std::map<std::string, std::string> rewardParameters;
    };

    static AdNetwork& Current();

    Options options;

    void Initialize(const std::string& appKey, std::vector<AdUnit> units);
    void ValidateIntegration() const;
    bool HasUnit(AdUnit unit) const;
    bool IsPlacementCapped(const std::string& /*placement*/) const { return false; }

    // An empty placement is the default one.
    bool IsVideoAvailable() const;
    void ShowVideo(const std::string& placement);

    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial(const std::string& placement);

    void LoadBanner(BannerSize, BannerPosition, const std::string& /*placement*/) {}
    void DestroyBanner() {}

    const Subject<VideoEvent>& OnVideoEvent() const { return videoEvents; }
    const Subject<InterstitialEvent>& OnInterstitialEvent() const { return interstitialEvents; }

    // Whether a video or an interstitial is on screen.
    bool IsShowing() const { return card && card->IsOpen(); }

private:
    void OpenCard(std::function<void(bool wasWatched)> onClosed);

    std::vector<AdUnit> units;
    bool isInterstitialLoaded = false;
    Ref<ServiceDialog> card;
    Subject<VideoEvent> videoEvents;
    Subject<InterstitialEvent> interstitialEvents;
};

}  // namespace Tarnvale::Platform
