#include "scenes/progression/Landmarks.h"

#include <fmt/core.h>

#include "engine/assets/Picture.h"
#include "engine/scene/Object.h"
#include "game/progression/landmarks/CliffChapterReward.h"
#include "game/progression/landmarks/MapChapterReward.h"
#include "game/variables/SharedAssets.h"
#include "scenes/main/MapGeometry.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr int CliffLevel = 1;
constexpr int NewMapLevel = 4;

void AddNewMap(Object& rewards, const MapParts& map) {
    auto& reward = rewards.Add<MapChapterReward>();
    reward.levelUnlock = NewMapLevel;
    reward.unlockMap = SharedAssets::Flag("unlockMap");
    reward.mapImages = map.slices;
    for (int slice = 1; slice <= MapGeometry::SliceCount; ++slice) {
        reward.oldMap.push_back(Sprite::Load(fmt::format("Map/old_{}", slice)));
        reward.newMap.push_back(Sprite::Load(fmt::format("Map/new_{}", slice)));
    }
}

void AddCliff(Object& rewards, const MapParts& map) {
    auto& reward = rewards.Add<CliffChapterReward>();
    reward.levelUnlock = CliffLevel;
    reward.unlockCliff = SharedAssets::Flag("unlockCliff");
    reward.cliff = map.cliff;
}

}  // namespace

void BuildLandmarks(const MapParts& map) {
    Object& rewards = map.foreground.AddChild("chapterRewards");
    AddNewMap(rewards, map);
    AddCliff(rewards, map);
}

}  // namespace Tarnvale::Hollowmere::UI
