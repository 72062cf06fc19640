/*
 * Hands one district to its sub-views, starts them, and switches between them as the district
 * changes. `Construct` must run before `Initialize`, whose subscriptions read `district` and
 * `milestone`. Until the purchase `buy` may be shown; after it, `item` and `tooltip` take over.
 */
#include "game/economy/districts/views/DistrictView.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictView::Construct(District& district, Milestone& milestone, PlayerJourney& playerJourney,
                             int districtIndex) {
    this->district = district;
    this->milestone = milestone;
    if (item) item->Construct(district);
    if (buy) buy->district = district;
    if (claim) claim->district = district;
    if (building) building->Construct(district, *this);
    if (milestoneView) milestoneView->Construct(milestone);
    if (tooltip) tooltip->Construct(district, playerJourney);
    if (mayorItem) mayorItem->Construct(district, districtIndex, *this);
    if (effect) effect->Construct(*this);
    if (mayor) mayor->district = district;
}

void DistrictView::Initialize() {
    district->isPurchased.Subscribe(UntilDestroyed(), [this](bool isPurchased) { OnPurchased(isPurchased); });
    if (item) item->Initialize();
    if (buy) buy->Initialize();
    if (claim) claim->Initialize();
    if (building) building->Initialize();
    if (milestoneView) milestoneView->Initialize();
    if (tooltip) tooltip->Initialize();
    // Before `mayor`, which counts on the card having heard a press on the hire button first.
    // Subscribed the other way round, it would look for a mayor who is not hired yet.
    if (mayorItem) mayorItem->Initialize();
    if (mayor) mayor->Initialize();
    unlockBuyView->AddListener(UntilDestroyed(), [this](bool unlocked) { UnlockBuyView(unlocked); });
    milestone->OnUnlocked().Subscribe(UntilDestroyed(), [this] { OnMilestoneUnlocked(); });
}

void DistrictView::OnPurchased(bool isPurchased) {
    if (buy) buy->SetActive(!isPurchased);
    if (item) item->SetActive(isPurchased);
    if (tooltip) tooltip->SetActive(isPurchased);
    if (claim) claim->Initialize();
}

void DistrictView::UnlockBuyView(bool unlocked) {
    // A change of the flag must not bring the buy view back on a district already bought.
    if (buy && !district->isPurchased.Value()) buy->SetActive(unlocked);
}

void DistrictView::OnMilestoneUnlocked() {
    // The tip counts down to the milestone just reached, so it is out of date.
    if (tooltip) tooltip->Hide();
    if (mayor) mayor->MilestoneUnlocked();
}

}  // namespace Tarnvale::Hollowmere::UI
