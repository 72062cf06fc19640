/*
 * Makes the mayor beside a building speak. Hiring, a milestone, a tap and a repeating timer each
 * set a state of `stateMachine`, and entering a state opens the bubble, which closes by itself.
 * `speech` lasts as long as the bubble's sequence and keeps the timer from talking over it.
 * `district` must be set before `Initialize`, which subscribes to it.
 */
#include "game/economy/districts/views/DistrictMayorView.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Random.h"
#include "engine/scene/Timers.h"
#include "engine/tween/Tween.h"
#include "game/economy/districts/views/BubbleMotion.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictMayorView::OnStarted() {
    Every(UntilDestroyed(), Random::Between(10, 15), [this] {
        if (!speech.IsRunning()) MayorClicked();
    });
}

void DistrictMayorView::Initialize() {
    InitializeListener();
    mayorBubble->scale = {};
}

void DistrictMayorView::InitializeListener() {
    district->hasManager().Subscribe(UntilDestroyed(), [this](bool hasManager) { OnMayorChanged(hasManager); });
    mayorItemView->mayorBuyButton->OnClick().Subscribe(UntilDestroyed(), [this] { MayorPurchased(); });
    for (const auto& state : stateMachine->states) {
        state->onStateEnter.Subscribe(UntilDestroyed(), [this] { BubbleSequence(); });
    }
    mayorCharacterButton->OnClick().Subscribe(UntilDestroyed(), [this] { MayorClicked(); });
}

// The card has heard the same press before, so the purchase has succeeded or failed by now.
void DistrictMayorView::MayorPurchased() {
    if (!HasMayor()) return;
    particle->Play();
    stateMachine->SetState("Purchased");
}

void DistrictMayorView::MilestoneUnlocked() {
    if (!HasMayor()) return;
    stateMachine->SetState("Milestone");
    AnimateMayor();
}

void DistrictMayorView::MayorClicked() {
    // The timer comes through here too, so a tap within `delayAfterPreseed` of idle talk is
    // ignored, as is one in the first 5 seconds of `Frame::Time` with the default delay.
    if (!HasMayor() || Frame::Time() - lastTimePressed <= delayAfterPreseed) return;
    lastTimePressed = Frame::Time();
    stateMachine->SetState("Pressed");
    AnimateMayor();
}

void DistrictMayorView::AnimateMayor() {
    skeletonView->Play("action");
    skeletonView->Queue("idle", true);
}

void DistrictMayorView::BubbleSequence() {
    mayorBubble->rotation = BubbleMotion::Tilt;
    mayorBubble->scale = {};
    // `End` after the close is what lets the timer speak again; without it `speech` would still
    // count as running.
    Sequence()
        .Append(BubbleMotion::Open(*mayorBubble))
        .AppendInterval(2.5f)
        .Append(BubbleMotion::Close(*mayorBubble))
        .OnComplete([this] { speech.End(); })
        .Start(speech.Begin(UntilDestroyed()));
}

}  // namespace Tarnvale::Hollowmere::UI
