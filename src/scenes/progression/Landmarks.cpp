/*
 * Sets up what new chapters change on the map: the cliff, the redrawn map and a set of ornaments.
 * One child of the foreground carries the reward components, and each is given a level, a shared
 * flag and the things it acts on. The cliff and the map slices come ready from MapParts, while the
 * ornaments are drawn here, some in the cliff's layer and some on the castle.
 */
#include "scenes/progression/Landmarks.h"

#include <fmt/core.h>

#include "engine/assets/Picture.h"
#include "engine/scene/Object.h"
#include "game/progression/landmarks/CliffChapterReward.h"
#include "game/progression/landmarks/MapChapterReward.h"
#include "game/progression/landmarks/ObjectUnlockReward.h"
#include "game/variables/SharedAssets.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MapGeometry.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Together with the ornaments' levels 3, 6, 7, 9, 10 and 11, these fill the gaps between the
// castles' 0, 2, 5, 8 and 12, so that every level from 0 to 12 brings one thing. Check the castle
// table when moving one.
constexpr int CliffLevel = 1;
constexpr int NewMapLevel = 4;

void AddNewMap(Object& rewards, const MapParts& map) {
    auto& reward = rewards.Add<MapChapterReward>();
    reward.levelUnlock = NewMapLevel;
    reward.unlockMap = SharedAssets::Flag("unlockMap");
    reward.mapImages = map.slices;
    // The files count from 1 and the lists from 0, so old_1 and new_1 land at index 0. The last
    // slice is included.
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

// Adds a component of its own for each call. They all share one flag, so only the level tells them
// apart.
void ShowFromLevel(Object& rewards, int level, std::vector<Ref<Object>> ornaments) {
    auto& reward = rewards.Add<ObjectUnlockReward>();
    reward.levelUnlock = level;
    reward.unlockVariable = SharedAssets::Flag("unlockOrnaments");
    reward.objectsToUnlock = std::move(ornaments);
}

// For the chapters that bring no castle, cliff or map.
void AddOrnaments(Object& rewards, const MapParts& map) {
    Object& behindTheCastle = *map.cliff.Parent();
    const auto draw = [&behindTheCastle](const std::string& name, Kit::Box box) -> Object& {
        return Kit::Picture(behindTheCastle, name, "Scenery/" + name, box).GetObject();
    };
    Object& rainbow = draw("rainbow", Kit::At(40, 130, 1000, 400));
    // Moves the rainbow to the very back of its layer, behind the cliff. The other ornaments there
    // stay in front, in the order they are drawn.
    rainbow.SetSiblingIndex(0);
    Object& kite = draw("kite", Kit::At(190, 160, 120, 176));
    Kit::Bob(kite, 16);
    Object& balloon = draw("balloon", Kit::At(810, 170, 140, 200));
    Kit::Bob(balloon, 10);

    // The banners mirror each other around x = 350, at 84 to 174 and 526 to 616. They also share a
    // name, so they are kept by reference and not looked up.
    Object& leftBanner = Kit::Picture(map.castle, "banner", "Scenery/banner", Kit::At(84, 480, 90, 198)).GetObject();
    Object& rightBanner = Kit::Picture(map.castle, "banner", "Scenery/banner", Kit::At(526, 480, 90, 198)).GetObject();
    Object& glitter = Kit::Effect(map.castle, "glitter", Kit::Twinkle({560, 440})).GetObject();

    ShowFromLevel(rewards, 3, {draw("bunting", Kit::At(600, 850, 360, 171))});
    ShowFromLevel(rewards, 6, {kite});
    ShowFromLevel(rewards, 7, {balloon});
    ShowFromLevel(rewards, 9, {leftBanner, rightBanner});
    ShowFromLevel(rewards, 10, {glitter});
    ShowFromLevel(rewards, 11, {rainbow});
}

}  // namespace

void BuildLandmarks(const MapParts& map) {
    Object& rewards = map.foreground.AddChild("chapterRewards");
    AddNewMap(rewards, map);
    AddCliff(rewards, map);
    AddOrnaments(rewards, map);
}

}  // namespace Tarnvale::Hollowmere::UI
