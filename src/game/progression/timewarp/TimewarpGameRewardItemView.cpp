/*
 * Lets the base class set the item, then puts the catalogue's picture on the icon; if no time warp
 * matches reward.data, the icon is left alone.
 */
#include "game/progression/timewarp/TimewarpGameRewardItemView.h"

#include "game/economy/catalogue/IAPItemsEditor.h"

namespace Tarnvale::Hollowmere::UI {

void TimewarpGameRewardItemView::SetItem(const GameReward& reward) {
    BaseGameRewardsItemView::SetItem(reward);
    if (const TimeWarp* warp = IAPItemsEditor::Instance().FindTimeWarp(reward.data)) {
        icon->SetSprite(Sprite::Load(warp->itemIcon));
    }
}

}  // namespace Tarnvale::Hollowmere::UI
