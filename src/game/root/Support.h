#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

class AdsManager;
class AnalyticsManager;
class VersionManager;

// The managers of the composition root that serve the game without being among its rules.
class Support : public ComponentSingleton<Support, WhenMissing::Throw> {
public:
    Link<AdsManager> adsManager;
    Link<AnalyticsManager> analyticsManager;
    Link<VersionManager> versionManager;  // started by the main scene

    void Construct();
    void Initialize();
};

}  // namespace Tarnvale::Hollowmere
