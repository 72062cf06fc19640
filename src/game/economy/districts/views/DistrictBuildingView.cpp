/*
 * Keeps the look of a building in step with its district. Purchase, mayor and timer each have a
 * subscription, and their handlers work out the state afresh from the district, so they may run in
 * any order or repeatedly. Construct has to come before Initialize, which reads the district.
 */
#include "game/economy/districts/views/DistrictBuildingView.h"

#include "engine/tween/Tween.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/districts/views/DistrictView.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictBuildingView::Construct(District& district, DistrictView& view) {
    this->district = district;
    view.OnMayorPurchased.Subscribe(UntilDestroyed(), [this] { AnimateBuilding(); });
}

void DistrictBuildingView::Initialize() {
    // Read before the subscriptions, so a district that is already bought does not play the
    // construction effect on loading.
    isPreviouslyPurchased = district->isPurchased.Value();
    InitializeSkeleton();
    InitializeBuildingView();
    district->timer->isComplete.Subscribe(UntilDestroyed(), [this](bool isComplete) { OnTimerComplete(isComplete); });
    district->isPurchased.Subscribe(UntilDestroyed(), [this](bool isPurchased) { OnDistrictPurchased(isPurchased); });
    // A mayor can also be hired away from the map.
    district->hasManager().Subscribe(UntilDestroyed(), [this] { InitializeBuildingView(); });
}

void DistrictBuildingView::InitializeSkeleton() {
    // Without an asset the skeleton keeps the data it has.
    if (const auto* data = AssetLoader::GetSkeletonAsset(*district)) skeletonView->SetData(*data);
    UnconstructDistrict();
}

void DistrictBuildingView::InitializeBuildingView() {
    SetConstructedGraphic(district->isPurchased.Value());
}

void DistrictBuildingView::SetConstructedGraphic(bool isConstructed) {
    if (isConstructed) {
        SetActiveAnimation(district->hasManager().Value());
        // The timer may have finished earlier, so its present state is applied here and not only
        // on its next change.
        OnTimerComplete(district->timer->isComplete.Value());
    } else {
        UnconstructDistrict();
    }
}

void DistrictBuildingView::SetActiveAnimation(bool isActive) {
    const std::string_view animation = isActive ? "animation" : "ready";
    // Restarting only on a change keeps a running animation from jumping back to its start
    // whenever the view is refreshed.
    if (skeletonView->startingAnimation != animation) {
        skeletonView->startingAnimation = animation;
        skeletonView->Restart();
    }
    CheckLanternVisibility();
}

void DistrictBuildingView::UnconstructDistrict() {
    skeletonView->startingAnimation = "unconstructed";
    skeletonView->Restart();
    // A ruin has nothing to claim, so the grey look and the collect button are switched off with
    // it.
    SetWaitingForClaim(false);
    CheckLanternVisibility();
}

void DistrictBuildingView::OnDistrictPurchased(bool isPurchased) {
    InitializeBuildingView();
    // Compares with the last known state, so the effect plays on a real change and not on a
    // repeated value.
    if (isPurchased != isPreviouslyPurchased) PlayConstructionFx();
    isPreviouslyPurchased = isPurchased;
}

// The purchase has to be checked as well, because the timer of a district at level 0 also stands
// at complete.
void DistrictBuildingView::OnTimerComplete(bool isComplete) {
    SetWaitingForClaim(isComplete && district->isPurchased.Value() && !district->hasManager().Value());
}

// Grey look and clickable button change together, so a building looks claimable exactly when it
// can be clicked.
void DistrictBuildingView::SetWaitingForClaim(bool isWaiting) {
    skeletonView->greyscale = isWaiting;
    collectButton->interactable.Set(isWaiting);
}

void DistrictBuildingView::PlayConstructionFx() {
    constructParticle->SetActive(true);
    constructParticle->Play();
    AudioManager::Instance().Play("effect_construction");
}

void DistrictBuildingView::PlayAutomateFx() {
    automateParticle->SetActive(true);
    automateParticle->Play();
    AudioManager::Instance().Play("effect_mayor");
}

// Shrinks to 0.7, overshoots to 1.1 and settles at 1, in 0.21 seconds altogether. The last step
// has to be 1, or the building would keep a wrong size.
void DistrictBuildingView::AnimateBuilding() {
    Tween bounce = Sequence();
    for (const float scale : {0.7f, 1.1f, 1.0f}) bounce.Append(ScaleTo(GetObject(), scale, 0.07f).Eased(Ease::Linear));
    bounce.Start(UntilDestroyed());
}

void DistrictBuildingView::ActivateLantern() {
    showLantern = true;
    CheckLanternVisibility();
}

void DistrictBuildingView::CheckLanternVisibility() {
    // ActivateLantern may come before Construct, when there is no district to ask. Until it is
    // called, the lantern is left as it is.
    if (showLantern && district) lantern->SetActive(district->isPurchased.Value());
}

}  // namespace Tarnvale::Hollowmere::UI
