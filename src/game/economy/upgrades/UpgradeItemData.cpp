/*
 * Records each mayor once, compared by address, and raises the tier to match the number owned.
 */
#include "game/economy/upgrades/UpgradeItemData.h"

#include <algorithm>

namespace Tarnvale::Hollowmere {

void UpgradeItemData::OnBuyMayor(const UpgradeConfig& config) {
    if (std::ranges::find(ownedConfig, &config) != ownedConfig.end()) return;
    ownedConfig.push_back(&config);
    // Runs from the top down, so a jump over several tiers emits once, with the highest. Setting
    // currentTier ends the loop.
    for (int tier = static_cast<int>(levelTier.size()) - 1; tier > currentTier; --tier) {
        if (std::ssize(ownedConfig) < levelTier[tier]) continue;
        currentTier = tier;
        onTierChanged.Emit(tier);
    }
}

}  // namespace Tarnvale::Hollowmere
