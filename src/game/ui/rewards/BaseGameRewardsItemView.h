#pragma once

#include "engine/ui/Text.h"
#include "game/core/rewards/GameReward.h"

namespace Tarnvale::Hollowmere::UI {

// A row of the rewards popup.
class BaseGameRewardsItemView : public Component {
public:
    Link<Text> titleText;
    Link<Text> amountText;

    virtual void SetItem(const GameReward& reward);
};

// The spoils of a raid, with a line under the amount.
class ArmyAdsGameRewardItemView : public BaseGameRewardsItemView {
public:
    Link<Text> punchTimeText;

    void SetItem(const GameReward& reward) override;
};

}  // namespace Tarnvale::Hollowmere::UI
