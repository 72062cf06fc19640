/*
 * Fills a reward row with the reward's name and its annotated amount.
 */
#include "game/ui/rewards/BaseGameRewardsItemView.h"

#include "game/core/format/CurrencyUtility.h"
#include "game/core/rewards/GameRewardExtension.h"

namespace Tarnvale::Hollowmere::UI {

void BaseGameRewardsItemView::SetItem(const GameReward& reward) {
    titleText->SetText(GameRewardExtension::GetRewardName(reward));
    amountText->SetText(CurrencyUtility::ToAnnotated(reward.amount));
}

void ArmyAdsGameRewardItemView::SetItem(const GameReward& reward) {
    // The base fills the two shared texts; `data` is then shown as it stands, without formatting.
    BaseGameRewardsItemView::SetItem(reward);
    punchTimeText->SetText(reward.data);
}

}  // namespace Tarnvale::Hollowmere::UI
