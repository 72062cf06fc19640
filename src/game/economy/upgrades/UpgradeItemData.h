#pragma once

#include <array>

#include "engine/reactive/Subject.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere {

// A tier that rises with the number of mayors owned.
struct UpgradeItemData {
    std::string id;
    std::array<int, 5> levelTier{};  // how many must be owned for each tier
    UpgradeList ownedConfig;
    int currentTier = 0;
    Subject<int> onTierChanged;

    void OnBuyMayor(const UpgradeConfig& config);
};

}  // namespace Tarnvale::Hollowmere
