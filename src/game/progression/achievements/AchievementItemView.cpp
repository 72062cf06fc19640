/*
 * Draws one achievement row and claims its reward. After `Initialize` the row follows its tracker:
 * changes of value, completion, claimed count and finish each redraw their own part. A click
 * claims through `ClaimSilently` and has the page pay at once, while the page's claim-all calls
 * `ClaimSilently` itself and pays the sum.
 */
#include "game/progression/achievements/AchievementItemView.h"

#include "game/core/achievements/AchievementManager.h"
#include "game/progression/achievements/AchievementView.h"

namespace Tarnvale::Hollowmere::UI {

void AchievementItemView::Initialize(AchievementTracker& tracker, AchievementView& view) {
    // Both references are set before the subscriptions below, whose callbacks read them.
    this->tracker = tracker;
    this->view = view;
    icon->SetSprite(Sprite::Load(tracker.targetAchievement->icon));

    const AchievementState& state = *tracker.state;
    state.currentValue.Subscribe(UntilDestroyed(), [this] { ShowProgress(); });
    state.isCompleted.Subscribe(UntilDestroyed(), [this](bool isReached) { claimButton->interactable.Set(isReached); });
    state.completeCount.Subscribe(UntilDestroyed(), [this] { ShowTier(); });
    tracker.finished.Subscribe(UntilDestroyed(), [this](bool isFinished) { ShowFinished(isFinished); });
    claimButton->OnClick().Subscribe(UntilDestroyed(), [this] { OnClaimClicked(); });
}

int AchievementItemView::ClaimSilently() {
    // Read before the claim, which may move the tracker on to its next target with another reward.
    const int gems = tracker->RewardValue();
    AchievementManager::Instance().Claim(tracker->Id());
    return gems;
}

void AchievementItemView::ShowTier() {
    titleText->SetText(tracker->GetAchievementTitle());
    descriptionText->SetText(tracker->GetAchievementDescription());
    rewardText->SetText(std::to_string(tracker->RewardValue()));
    // The progress text and bar also depend on the target, so a new tier redraws them even if the
    // current value stays the same: 12 of 10 may become 12 of 50.
    ShowProgress();
}

void AchievementItemView::ShowProgress() {
    progressText->SetText(fmt::format("{} / {}", tracker->state->currentValue.Value(), tracker->TargetValue()));
    progressFill->fillAmount = tracker->Progress();
}

void AchievementItemView::ShowFinished(bool isFinished) {
    claimButton->SetActive(!isFinished);
    reward->SetActive(!isFinished);
    completed->SetActive(isFinished);
}

void AchievementItemView::OnClaimClicked() {
    view->Pay(ClaimSilently());
    view->SpawnParticle(claimButton->GetObject());
}

}  // namespace Tarnvale::Hollowmere::UI
