/*
 * Builds a row for each reward from the template for its type, and makes the rows pop in one after
 * another. `iItem` counts the rows since the last `Clear` and sets each new row's delay, so a
 * later `Spawn` carries on from that count.
 */
#include "game/ui/rewards/GameRewardsView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "game/ui/rewards/BaseGameRewardsItemView.h"

namespace Tarnvale::Hollowmere::UI {

void GameRewardsView::Spawn(const std::vector<GameReward>& rewards) {
    for (const GameReward& reward : rewards) SpawnItemView(reward);
}

void GameRewardsView::SpawnItemView(const GameReward& reward) {
    constexpr float PopSeconds = 0.25f;
    Object& row = Templates::Create(TemplateOf(reward.type), *itemParent);
    row.Get<BaseGameRewardsItemView>().SetItem(reward);

    // The first row starts at once; the fourth, with `iItem` at 3, waits 0.75 s.
    const float delay = static_cast<float>(iItem.Value()) * PopSeconds;
    ScaleTo(row, 0, PopSeconds).From().Eased(Ease::OutBack).Delay(delay).Start(UntilDestroyed());
    iItem.Set(iItem.Value() + 1);
}

void GameRewardsView::Clear() {
    itemParent->DestroyChildren();
    iItem.Set(0);
}

const std::string& GameRewardsView::TemplateOf(GameRewardType type) const {
    switch (type) {
        case GameRewardType::Gems: return gemTemplate;
        case GameRewardType::TimeWarp: return timewarpTemplate;
        case GameRewardType::AdsSkipTicket: return adsSkipTemplate;
        case GameRewardType::BatWorker: return batTemplate;
        case GameRewardType::PermMultiplier: return permMultiplierTemplate;
        case GameRewardType::ArmyAds: return armyTemplate;
        // A type without a case above gets the coin row.
        default: return coinTemplate;
    }
}

}  // namespace Tarnvale::Hollowmere::UI
