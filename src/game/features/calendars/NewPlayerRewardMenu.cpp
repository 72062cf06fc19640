/*
 * Draws the new player's calendar on a fixed row of cells and lets the player claim today's gift
 * from it. At each opening the menu gives every cell its reward, its tap handler and one of three
 * looks, chosen from the manager's count and eligibility. A tap goes through the cell to the
 * manager, which alone decides whether anything is granted.
 */
#include "game/features/calendars/NewPlayerRewardMenu.h"

#include "engine/scene/Object.h"
#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere::UI {

void NewPlayerRewardTemplate::SetReward(const GameReward& newReward) {
    reward = newReward;
    // The name text is optional: a cell without one shows its icon only.
    if (rewardName) rewardName->SetText(CurrencyUtility::ToAnnotated(reward.amount));
    iconImage->SetSprite(Sprite::Load(reward.icon));
}

void NewPlayerRewardTemplate::ShowAhead(int day) {
    // The three looks set the same parts, each to its own value, because a cell may go from any
    // look to any other. A part added to one of them has to be set in the others too.
    button->interactable.Set(false);
    claimText->SetText(Translate("Day {0}", day));
    claimText->color = inactiveClaimColor;
    glow->SetActive(false);
    buttonImage->SetActive(false);
    background->SetSprite(inactiveBackground);
    detailBackground->color = inactiveDetailBackground;
    checkmark->SetActive(false);
}

void NewPlayerRewardTemplate::ShowActive() {
    button->interactable.Set(true);
    glow->SetActive(true);
    claimText->SetText(Translate("Claim"));
    claimText->color = activeClaimColor;
    buttonImage->SetActive(true);
    background->SetSprite(activeBackground);
    detailBackground->color = activeDetailBackground;
    checkmark->SetActive(false);
}

void NewPlayerRewardTemplate::ShowClaimed() {
    button->interactable.Set(false);
    claimText->SetText(Translate("Claimed"));
    claimText->color = inactiveClaimColor;
    glow->SetActive(false);
    background->SetSprite(inactiveBackground);
    buttonImage->SetActive(false);
    detailBackground->color = inactiveDetailBackground;
    checkmark->SetActive(true);
}

// Shows what the manager granted, which is today's gift whatever cell was tapped.
void NewPlayerRewardTemplate::ClaimReward() {
    // Granted and counted before any popup changes, so what follows only shows the result.
    const std::optional<GameReward> granted = NewPlayerRewardManager::Instance().Claim();
    ShowClaimed();
    NewPlayerRewardMenu::Close();
    // Nothing granted means no reward popup; the calendar has closed all the same.
    if (granted) GameRewardsMenu::Open(*granted);
}

// On every opening, since the days move on while the popup is put away.
void NewPlayerRewardMenu::OnEnabled() {
    closeButton->OnClick().Subscribe(UntilDisabled(), Close);
    InitiateReward();
}

void NewPlayerRewardMenu::InitiateReward() {
    NewPlayerRewardManager& manager = NewPlayerRewardManager::Instance();
    manager.CheckIfEligible();
    const auto& rewards = NewPlayerRewardManager::Rewards();
    const int claimed = manager.TotalClaimed();
    // The shorter list sets the end: 7 cells and 5 rewards fill 5 cells and leave 2 untouched.
    for (std::size_t a = 0; a < rewardSlot.size() && a < rewards.size(); ++a) {
        NewPlayerRewardTemplate& cell = *rewardSlot[a];
        cell.SetReward(rewards[a]);
        // Ends when the popup is put away. A longer subscription would add one more handler at
        // every opening, and a single tap would then run the claim several times.
        cell.button->OnClick().Subscribe(UntilDisabled(), [&cell] { cell.ClaimReward(); });
        const int day = static_cast<int>(a);
        // With 2 days claimed, indices 0 and 1 are claimed. Index 2 is active if a gift is due,
        // and otherwise reads day 3 like the days ahead of it, until the next calendar day.
        if (day < claimed) {
            cell.ShowClaimed();
        } else if (day == claimed && manager.isEligibleForClaim.Value()) {
            cell.ShowActive();
        } else {
            cell.ShowAhead(day + 1);
        }
    }
}

}  // namespace Tarnvale::Hollowmere::UI
