/*
 * Gives the images of the map their sprites from one of two lists, as the shared flag or the
 * player's level locks or unlocks the chapter.
 */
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

    void Unlock() override { Show(newMap); }
    void Lock() override { Show(oldMap); }

private:
    void OnEnabled() override { Follow(*unlockMap); }

    void Show(const std::vector<Sprite>& map) {
        // Sprites pair with images by index; at() throws when a list is shorter than mapImages,
        // and surplus sprites go unused.
        for (std::size_t index = 0; index < mapImages.size(); ++index) mapImages[index]->SetSprite(map.at(index));
    }
};

}  // namespace Tarnvale::Hollowmere
