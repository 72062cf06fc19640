/*
 * Connects the multiplier button and the feedback toast to their flags and actions. A press on the
 * multiplier only changes the player's setting; the label follows through the view's subscription
 * to that setting, so it also reflects changes made elsewhere.
 */
#include "game/hud/SidesUIMenu.h"

#include "game/core/settings/PlayerData.h"
#include "game/features/feedback/FeedbackOfferMenu.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void SidesUIView::Initialize() {
    Blackboard::Player().multiplier.Subscribe(
        UntilDisabled(), [this](BuyMultiplier multiplier) { multiplierView->UpdateView(multiplier); });
    unlockMultiplier->AddListener(UntilDestroyed(), [this](bool unlocked) { multiplierView->SetActive(unlocked); });
}

void SidesUIMenu::Initialize() {
    sidesUIView->Initialize();
    sidesUIView->multiplierView->button->OnClick().Subscribe(UntilDestroyed(),
                                                             [] { Blackboard::Player().ChangeOrderMultiplier(); });
    // Only the toast's content is switched, so the view itself stays active.
    unlockFeedbackToast->AddListener(UntilDestroyed(),
                                     [this](bool unlocked) { feedbackToastView->content->SetActive(unlocked); });
    feedbackToastView->button->OnClick().Subscribe(UntilDestroyed(), [] { FeedbackOfferMenu::Open(); });
}

}  // namespace Tarnvale::Hollowmere::UI
