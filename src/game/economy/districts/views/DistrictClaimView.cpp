/*
 * Shows the claim while a finished cycle waits, and plays an effect when it is paid out. Purchase,
 * payout and timer are followed in one scope, so initializing again replaces all three
 * subscriptions.
 */
#include "game/economy/districts/views/DistrictClaimView.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictClaimView::Initialize() {
    ActivateClaimButton(false);
    const Lifetime life = disposables.Begin(UntilDestroyed());
    district->isPurchased.Subscribe(life, [this](bool isPurchased) { OnPurchased(isPurchased); });
    district->OnProfitClaimed().Subscribe(life, [this](double profit) { OnProfitClaimed(profit); });
    district->timer->isComplete.Subscribe(life, [this](bool isComplete) { OnTimerComplete(isComplete); });
}

void DistrictClaimView::ActivateClaimButton(bool isActive) {
    claim->SetActive(isActive);
    onClaimActivated.Emit(isActive);
}

// Buying alone shows no coin; that is left to the timer.
void DistrictClaimView::OnPurchased(bool isPurchased) {
    if (!isPurchased) ActivateClaimButton(false);
}

void DistrictClaimView::OnTimerComplete(bool isComplete) {
    // An unbought district's timer also stands at complete, so the purchase is checked too.
    ActivateClaimButton(isComplete && district->isPurchased.Value() && !district->hasManager().Value());
}

void DistrictClaimView::OnProfitClaimed(double profit) {
    // A mayor collects every cycle, so those payouts pass without an effect.
    if (district->hasManager().Value()) return;
    particle->SetActive(true);
    particle->Play();
    claimTextEffect->Play(profit);
}

}  // namespace Tarnvale::Hollowmere::UI
