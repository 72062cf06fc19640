#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdsCallbackStatus.h"

namespace Tarnvale::Hollowmere {

// What plays a rewarded video.
class IAdsDisplay : public Component {
public:
    virtual void Construct() {}
    virtual void Initialize() {}
    // Answers once, unless the display is destroyed first.
    virtual void DisplayVideoAds(AdsCallback callback) = 0;
    virtual bool IsAdsReady() const = 0;
};

}  // namespace Tarnvale::Hollowmere
