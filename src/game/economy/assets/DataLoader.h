#pragma once

#include <string_view>

namespace Tarnvale {
struct SkeletonData;
}

namespace Tarnvale::Hollowmere::DataLoader {

// For a district that has a building for each tier. Null when there is no such building.
const SkeletonData* GetSkeletonDistrict(std::string_view id, int tier);

}  // namespace Tarnvale::Hollowmere::DataLoader
