#pragma once

#include <vector>

#include "engine/assets/Picture.h"
#include "engine/ui/Image.h"
#include "game/progression/landmarks/PlayerLevelReward.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Swaps the ruined land for the restored one.
class MapChapterReward : public PlayerLevelReward {
public:
    std::vector<Sprite> oldMap;
    std::vector<Sprite> newMap;
    std::vector<Ref<Image>> mapImages;
    Link<BoolVariable> unlockMap;

private:
    void OnEnabled() override { Follow(*unlockMap); }

    void SetUnlocked(bool unlocked) override {
        const std::vector<Sprite>& map = unlocked ? newMap : oldMap;
        for (std::size_t index = 0; index < mapImages.size(); ++index) mapImages[index]->SetSprite(map.at(index));
    }
};

}  // namespace Tarnvale::Hollowmere
