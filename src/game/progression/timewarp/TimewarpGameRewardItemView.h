#pragma once

#include "engine/ui/Image.h"
#include "game/ui/rewards/BaseGameRewardsItemView.h"

namespace Tarnvale::Hollowmere::UI {

// A time warp in the rewards popup, with the picture that the catalogue has for it.
class TimewarpGameRewardItemView : public BaseGameRewardsItemView {
public:
    Link<Image> icon;

    void SetItem(const GameReward& reward) override;
};

}  // namespace Tarnvale::Hollowmere::UI
