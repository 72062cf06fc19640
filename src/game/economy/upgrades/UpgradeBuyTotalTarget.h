#pragma once

#include "game/core/conditions/Target.h"
#include "game/economy/upgrades/UpgradeManager.h"

namespace Tarnvale::Hollowmere {

// Counts the purchased upgrades of the collection that `typeId` names.
class UpgradeBuyTotalTarget : public EntityTarget<UpgradeManager> {
    void TrackProgress() override;
    void OnUpgradePurchased();

    Ref<UpgradeCollection> collection;
};

}  // namespace Tarnvale::Hollowmere
