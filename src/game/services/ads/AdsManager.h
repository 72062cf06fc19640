#pragma once

#include "game/core/singletons/ComponentSingleton.h"
#include "game/services/OneShot.h"
#include "game/services/ads/IAdsDisplay.h"

namespace Tarnvale::Hollowmere {

// The one entry of every rewarded advert. Its display is the component beside it.
class AdsManager : public ComponentSingleton<AdsManager, WhenMissing::Throw> {
public:
    // A skip ticket or the no-adverts option answers `Success` inside this call. After a video the answer comes while
    // the game is still silent and stands still. Any other answer than `Success` opens the error popup.
    // A call while a video is pending takes over that video's answer.
    static void ShowVideo(Lifetime owner, AdsCallback callback);

    void Construct();
    void Initialize() { adsDisplay->Initialize(); }

    bool IsAdsReady() const { return adsDisplay->IsAdsReady(); }

private:
    void SkipOrPlayVideo();
    void ShowCompleteCallback(AdsCallbackStatus status);

    OneShot<AdsCallbackStatus> completeCallback;
    Ref<IAdsDisplay> adsDisplay;
    bool isVideoPending = false;
};

}  // namespace Tarnvale::Hollowmere
