/*
 * Constructs all three managers but starts only ads and analytics, since the version manager's
 * start reads game state and waits for the main scene.
 */
#include "game/root/Support.h"

#include "game/root/startup/VersionManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere {

void Support::Construct() {
    adsManager->Construct();
    analyticsManager->Construct();
    versionManager->Construct();
}

void Support::Initialize() {
    adsManager->Initialize();
    analyticsManager->Initialize();
}

}  // namespace Tarnvale::Hollowmere
