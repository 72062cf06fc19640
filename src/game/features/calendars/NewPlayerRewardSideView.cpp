/*
 * Wires the side button to the unlock variable, the manager's claim signal and its badge flag; an
 * unlock change and a claim both end in CheckAvailability, which can hide the content but never
 * shows it.
 */
#include "game/features/calendars/NewPlayerRewardSideView.h"

#include "engine/scene/Object.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/features/calendars/NewPlayerRewardMenu.h"

namespace Tarnvale::Hollowmere::UI {

void NewPlayerRewardSideView::OnEnabled() {
    OnTap(UntilDisabled(), [this] { OpenMenu(); });
    unlockNewPlayerReward->AddListener(UntilDisabled(), {this, &NewPlayerRewardSideView::OnUnlock});
    FollowBadge(UntilDisabled(), NewPlayerRewardManager::Instance().isEligibleForClaim);
}

void NewPlayerRewardSideView::OnStarted() {
    // Bound to the view's whole life, so a claim made while the view is disabled still counts.
    NewPlayerRewardManager::Instance().onClaim.Subscribe(UntilDestroyed(), [this] { CheckAvailability(); });
}

void NewPlayerRewardSideView::OpenMenu() {
    if (!NewPlayerRewardMenu::IsOpen()) NewPlayerRewardMenu::Open();
}

void NewPlayerRewardSideView::OnUnlock(bool unlocked) {
    content->SetActive(unlocked);
    // Has to follow SetActive: an unlock has just shown the content, and the check hides it again
    // if, say, 7 of 7 rewards are claimed.
    CheckAvailability();
}

void NewPlayerRewardSideView::CheckAvailability() {
    const auto& manager = NewPlayerRewardManager::Instance();
    if (manager.TotalClaimed() >= static_cast<int>(NewPlayerRewardManager::Rewards().size())) content->SetActive(false);
}

}  // namespace Tarnvale::Hollowmere::UI
