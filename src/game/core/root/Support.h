#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

class AdsManager;
class AnalyticsManager;

// The managers of the composition root that serve the game without being among its rules.
class Support : public ComponentSingleton<Support, WhenMissing::Throw> {
public:
    Link<AdsManager> adsManager;
    Link<AnalyticsManager> analyticsManager;

    void Construct();
    void Initialize();
};

}  // namespace Tarnvale::Hollowmere
