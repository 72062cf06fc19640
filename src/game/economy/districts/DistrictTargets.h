#pragma once

#include "game/core/conditions/Target.h"
#include "game/economy/districts/DistrictManager.h"

namespace Tarnvale::Hollowmere {

// Counts the times its district becomes bought.
class BuyDistrictTarget : public EntityTarget<District> {
    void TrackProgress() override;
};

// Counts the times the district `typeId` becomes affordable.
class DistrictCanBuyTarget : public EntityTarget<DistrictManager> {
    void TrackProgress() override;
};

// Follows the level of the district `typeId`.
class DistrictLevelTarget : public EntityTarget<DistrictManager> {
    void TrackProgress() override;
};

// Counts the payouts of the district `typeId`.
class DistrictClaimTarget : public EntityTarget<DistrictManager> {
    void TrackProgress() override;
};

// Counts the bought districts.
class DistrictBuyTotalTarget : public EntityTarget<DistrictManager> {
    void TrackProgress() override;
    void OnDistrictPurchased();
    const std::vector<Ref<District>>& Districts() const { return entity->districts; }
};

// Stands at 1 while the district `typeId` has its mayor.
class HasMayorTarget : public EntityTarget<DistrictManager> {
    void TrackProgress() override;
};

}  // namespace Tarnvale::Hollowmere
