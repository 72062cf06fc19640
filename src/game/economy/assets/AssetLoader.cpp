/*
 * Turns ids of districts, mayors and castles into resource paths and looks up the sprite or
 * skeleton there. The overloads for District, BenefitConfig and UpgradeConfig only pick out an id
 * and pass it to the string version, so each path is spelled in one place.
 */
#include "game/economy/assets/AssetLoader.h"

#include "engine/animation/SkeletonData.h"
#include "engine/assets/Content.h"
#include "game/economy/districts/District.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere::AssetLoader {

const SkeletonData* GetSkeletonAsset(const std::string& districtID) {
    // For "mill" the file sought is animation/Districts/mill_SkeletonData.json. The folder and
    // ending are added only for the file test, as Load takes the bare path.
    const std::string path = "Districts/" + districtID + "_SkeletonData";
    return Content::Shipped().HasFile("animation/" + path + ".json") ? &SkeletonData::Load(path) : nullptr;
}

const SkeletonData* GetSkeletonAsset(const District& district) {
    return GetSkeletonAsset(district.Id());
}

const SkeletonData* GetSkeletonAsset(const BenefitConfig& benefit) {
    return GetSkeletonAsset(benefit.target);
}

Sprite GetUnconstructedSprite(const std::string& districtID) {
    return Sprite::Find("Unconstructed/" + districtID);
}

Sprite GetDistrictIconSprite(const std::string& districtID) {
    return Sprite::Find("Icons/District/" + districtID);
}

Sprite GetDistrictIconSprite(const BenefitConfig& benefit) {
    return GetDistrictIconSprite(benefit.target);
}

Sprite GetIconSprite(const District& district) {
    return GetDistrictIconSprite(district.Id());
}

// Keyed by the district's id, unlike GetMayorSprite, which looks in another folder by the mayor's
// id.
Sprite GetDistrictMayorSprite(const std::string& districtID) {
    return Sprite::Find("Mayor Icon/" + districtID);
}

Sprite GetDistrictMayorSprite(const District& district) {
    return GetDistrictMayorSprite(district.Id());
}

Sprite GetMayorSprite(const District& district) {
    // The state is read once, so a caller must ask again after the mayor arrives.
    return district.hasManager().Value() ? GetMayorSprite(district.MayorId()) : GetEmptyMayorSprite(district.MayorId());
}

// The upgrade's own id serves as the mayor's id, so this suits only upgrades that are mayors.
Sprite GetMayorSprite(const UpgradeConfig& upgrade) {
    return GetMayorSprite(upgrade.Id);
}

Sprite GetMayorSprite(const std::string& mayorID) {
    return Sprite::Find("Icons/Mayor/" + mayorID);
}

Sprite GetEmptyMayorSprite(const std::string& mayorID) {
    return Sprite::Find("Icons/Mayor/no" + mayorID);
}

Sprite GetCastleSprite(const std::string& castleID) {
    return Sprite::Find("Castle/" + castleID);
}

Sprite GetCastlePortrait(const std::string& castleID) {
    return Sprite::Find("Icons/Castle Portrait/" + castleID);
}

}  // namespace Tarnvale::Hollowmere::AssetLoader
