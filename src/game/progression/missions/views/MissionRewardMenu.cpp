/*
 * Shows what the running mission pays and reports the claim. OnEnabled fills the view from the
 * mission's config. The button and going back both end in Claim, which raises the event and closes
 * the menu; the coins or gems are not given here.
 */
#include "game/progression/missions/views/MissionRewardMenu.h"

#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/progression/missions/MissionManager.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

std::string Describe(const Reward& reward) {
    const std::string amount = CurrencyUtility::ToAnnotated(reward.rewardValueAmount);
    switch (reward.rewardType) {
        // None stands for a feature here, worded from the string value instead of the amount.
        case RewardType::None: return Translate("Mission/mission_reward_feature", reward.rewardValueString);
        case RewardType::Coins: return Translate("Mission/mission_reward_coin", amount);
        case RewardType::Gems: return Translate("Mission/mission_reward_gems", amount) + " Gems";
        default: return "";
    }
}

}  // namespace

void MissionRewardMenu::OnEnabled() {
    // value() throws std::bad_optional_access when no mission runs, so the menu may only be
    // enabled before the claim ends it.
    const Reward& reward = MissionManager::Instance().currentMission.value().config->reward;
    view->rewardIcon->SetSprite(IconOf(reward));
    view->rewardText->SetText(Describe(reward));
    view->claimButton->OnClick().Subscribe(UntilDisabled(), [this] { Claim(); });

    view->backdrop->scale = {};
    ScaleTo(*view->backdrop, 1, 0.25f).Start(UntilDisabled());
}

void MissionRewardMenu::Claim() {
    onMissionRewardClaimed->Raise();
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
