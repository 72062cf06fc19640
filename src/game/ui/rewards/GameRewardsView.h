#pragma once

#include "engine/ui/Button.h"
#include "game/core/rewards/GameReward.h"

namespace Tarnvale::Hollowmere::UI {

// The rows of the rewards popup, which pop in one after another.
class GameRewardsView : public Component {
public:
    Link<Object> itemParent;
    Link<Button> closeButton;

    // Names of templates.
    std::string coinTemplate;
    std::string gemTemplate;
    std::string timewarpTemplate;
    std::string adsSkipTemplate;
    std::string armyTemplate;
    std::string batTemplate;
    std::string permMultiplierTemplate;

    const Reactive<int>& RowCount() const { return iItem; }

    void Spawn(const std::vector<GameReward>& rewards);
    void Spawn(const GameReward& reward) { SpawnItemView(reward); }
    void SpawnItemView(const GameReward& reward);
    void Clear();

private:
    const std::string& TemplateOf(GameRewardType type) const;

    Reactive<int> iItem;
};

}  // namespace Tarnvale::Hollowmere::UI
