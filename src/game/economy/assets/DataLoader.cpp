/*
 * Builds a tiered skeleton id, such as "mill_02" for tier 2, and leaves the lookup to AssetLoader.
 */
#include "game/economy/assets/DataLoader.h"

#include <fmt/core.h>

#include "game/economy/assets/AssetLoader.h"

namespace Tarnvale::Hollowmere::DataLoader {

const SkeletonData* GetSkeletonDistrict(std::string_view id, int tier) {
    return AssetLoader::GetSkeletonAsset(fmt::format("{}_0{}", id, tier));
}

}  // namespace Tarnvale::Hollowmere::DataLoader
