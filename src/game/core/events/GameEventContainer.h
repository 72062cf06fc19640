#pragma once

#include "engine/scene/Component.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// The shared flags and events that code without a template of its own reaches through the registry.
class GameEventContainer : public Component {
public:
    Link<BoolVariable> unlockAdsToast;
    Link<BoolVariable> unlockFeedbackToast;
    Link<BoolVariable> unlockUpgradeHeirloom;
    Link<BoolVariable> unlockUpgradeRenovation;
    Link<BoolVariable> unlockMultiplier;
    Link<BoolVariable> unlockMenuUpgrade;
    Link<BoolVariable> unlockMenuRebuild;
    Link<BoolVariable> unlockPlayerLevel;
    Link<GameEvent> showPaperPlane;
    Link<GameEvent> showPaperPlaneAds;
};

}  // namespace Tarnvale::Hollowmere
