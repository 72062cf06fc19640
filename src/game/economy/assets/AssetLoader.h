#pragma once

#include <string>

#include "engine/assets/Picture.h"

namespace Tarnvale {
struct SkeletonData;
}

namespace Tarnvale::Hollowmere {
class District;
struct BenefitConfig;
struct UpgradeConfig;
}  // namespace Tarnvale::Hollowmere

// Knows where the pictures and skeletons of districts, mayors and castles lie. A missing one is answered with none.
namespace Tarnvale::Hollowmere::AssetLoader {

const SkeletonData* GetSkeletonAsset(const std::string& districtID);
const SkeletonData* GetSkeletonAsset(const District& district);
const SkeletonData* GetSkeletonAsset(const BenefitConfig& benefit);

Sprite GetUnconstructedSprite(const std::string& districtID);
Sprite GetDistrictIconSprite(const std::string& districtID);
Sprite GetDistrictIconSprite(const BenefitConfig& benefit);
Sprite GetIconSprite(const District& district);
Sprite GetDistrictMayorSprite(const std::string& districtID);
Sprite GetDistrictMayorSprite(const District& district);

// The empty portrait until the district has its mayor.
Sprite GetMayorSprite(const District& district);
Sprite GetMayorSprite(const UpgradeConfig& upgrade);
Sprite GetMayorSprite(const std::string& mayorID);
Sprite GetEmptyMayorSprite(const std::string& mayorID);

Sprite GetCastleSprite(const std::string& castleID);
Sprite GetCastlePortrait(const std::string& castleID);

}  // namespace Tarnvale::Hollowmere::AssetLoader
