#pragma once

#include <string>

#include "game/services/ads/IAdsDisplay.h"

namespace Tarnvale::Hollowmere {

// Plays the videos of the advert network.
class NetworkAdsDisplay : public IAdsDisplay {
public:
    std::string videoAdsID;  // the placement; empty for the network's default

    void Construct() override;
    void DisplayVideoAds(AdsCallback callback) override;
    bool IsAdsReady() const override;
};

}  // namespace Tarnvale::Hollowmere
